#pragma once

#include "TestFolder.h"

#include "exam/QuizBindings.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A main window started in a temporary program folder with its handlers bound. Tests write
// the bank and the settings first (writeBank, writeSettings) and then call start().
class QuizFixture : public ::testing::Test
{
protected:
    void SetUp() override { shell::InitQuizState(); }
    void TearDown() override
    {
        window.reset();
        shell::FreeQuizState();
    }

    void start()
    {
        window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
    }
    void writeSetting(const QString& key, const QString& value);
    // Adds a row to the wrong-question book.
    void addWrongRow(const QString& number, const QString& student = QString(), int count = 1);
    // Every row of a table as "field=value" texts, for comparing stored results.
    QStringList tableRows(const QString& table, const QStringList& fields);
    // Runs an action that opens a modal window, closing the window as soon as it shows.
    static void closingModalWindows(const std::function<void()>& action);

    static QString s(const char16_t* text) { return QString::fromUtf16(text); }
    shell::QuizState& quiz() { return shell::quizState(); }
    platform::ScriptedMessageBoxes& boxes() { return folder.boxes(); }
    QStringList boxTexts();

    TestFolder folder;
    std::unique_ptr<shell::MainWindow> window;
};
