#pragma once

#include <QStringList>

// The fixed values of the question bank, shared by the quiz, its windows and the tool that
// builds the carried bank. Header-only, so the tool can use it without the shell library.
namespace shell {

// The seven chapters of the general category, in chapter order (papers draw them so).
inline const QStringList& chapterTitles()
{
    static const QStringList titles = {
        QStringLiteral("道路交通安全法律、法规和规章"),
        QStringLiteral("交通信号及其含义"),
        QStringLiteral("安全行车、文明驾驶知识"),
        QStringLiteral("高速公路、山区道路、桥梁、隧道、夜间、恶劣气象和复杂道路条件下的安全驾驶知识"),
        QStringLiteral("出现爆胎、转向失控、制动失灵等紧急情况时临危处置知识"),
        QStringLiteral("机动车总体构造和主要安全装置常识，日常检查和维护基本知识"),
        QStringLiteral("发生交通事故后的自救、急救等基本知识，以及常见危险化学品等知识"),
    };
    return titles;
}

// The general category first, then the three special ones.
inline const QStringList& vehicleCategories()
{
    static const QStringList categories = {QStringLiteral("汽车类"), QStringLiteral("客车专用"),
                                           QStringLiteral("货车专用"),
                                           QStringLiteral("轮式自行机械车专用")};
    return categories;
}

} // namespace shell
