/*
 * Helpers for QuizFixture: they write settings, read back the captured message-box texts, add and
 * read table rows through the window's database connection, and run an action while closing any
 * modal window it opens.
 */
#include "QuizFixture.h"

#include "shell/Settings.h"

#include <QApplication>
#include <QTimer>

void QuizFixture::writeSetting(const QString& key, const QString& value)
{
    shell::writeSettings({{key, value}});
}

QStringList QuizFixture::boxTexts()
{
    QStringList texts;
    for (const auto& shown : folder.boxes().shown)
        texts << shown.text;
    return texts;
}

void QuizFixture::addWrongRow(const QString& number, const QString& student, int count)
{
    // This uses window, so start() must already have run.
    platform::RecordSet rs(&window->databaseConnection);
    rs.OpenTable(s(u"错题"));
    rs.AddRecord();
    rs.WriteTextField(s(u"学员姓名"), student);
    rs.WriteTextField(s(u"错题编号"), number);
    rs.WriteIntegerField(s(u"做错次数"), count);
}

QStringList QuizFixture::tableRows(const QString& table, const QStringList& fields)
{
    platform::RecordSet rs(&window->databaseConnection);
    rs.OpenTable(table);
    QStringList rows;
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        QStringList values;
        for (const QString& field : fields)
            values << rs.ReadTextField(field);
        // Each row comes back as its field values joined by '|'.
        rows << values.join(u'|');
    }
    return rows;
}

void QuizFixture::closingModalWindows(const std::function<void()>& action)
{
    QTimer closer;
    // A zero-interval timer fires once the action's modal window runs its event loop, and then
    // closes that window; the timer stops when closer goes out of scope.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(0);
    action();
}
