#pragma once

#include "TestFolder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// A picture as the bank carries them: a JPEG of 280 × 192 pixels with some drawing in it.
inline QByteArray benchPicture(int seed)
{
    QImage image(280, 192, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 3));
    for (int i = 0; i < 12; ++i)
        painter.drawLine(10 + 20 * i, 10 + (seed * 7 + i * 13) % 170, 270 - 20 * i, 180);
    painter.fillRect(100, 60, 80, 60, QColor(200, 30, 30));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Banks of the sizes the goals speak of: 900 questions (120 in each chapter, 20 in each
// special category) and about 100,000 (14,000 in each chapter, 667 in each special category).
// With `pictures`, every fifth question has a picture, as in the carried bank.
inline QVector<BankRow> benchBank(int questions, bool pictures = false)
{
    QVector<BankRow> rows = questions <= 900 ? generatedBank(120, 20) : generatedBank(14000, 667);
    if (pictures)
        for (int i = 0; i < rows.size(); i += 5)
            rows[i].picture = benchPicture(i);
    return rows;
}
