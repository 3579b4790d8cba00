/*
 * Shows a picture from image-file bytes in a top-left aligned label and keeps those bytes, so
 * pictureBytes() returns exactly what was set. The pixmap is only ever scaled down to fit the
 * label; a null image clears it.
 */
#include "PictureBox.h"

#include <QImage>
#include <QPixmap>

namespace platform {

QImage decodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QByteArray data = bytes;
    // A stream that starts with the JPEG start marker but not its end marker gets the end marker
    // appended and is decoded as JPG; any other data lets Qt detect its format.
    const bool isJpeg = data.startsWith("\xFF\xD8");
    if (isJpeg && !data.endsWith("\xFF\xD9"))
        data.append("\xFF\xD9");
    return QImage::fromData(data, isJpeg ? "JPG" : nullptr);
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPictureBytes(const QByteArray& bytes)
{
    setPictureBytes(bytes, decodePicture(bytes));
}

void PictureBox::setPictureBytes(const QByteArray& bytes, const QImage& decoded)
{
    bytes_ = bytes;
    setPicture(decoded);
}

void PictureBox::setPicture(const QImage& image)
{
    if (image.isNull()) {
        clear();
        return;
    }
    QImage shown = image;
    // The size check uses the label's current size, so a picture set before the label is laid out
    // is scaled against that earlier size.
    if (image.width() > width() || image.height() > height())
        shown = image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(QPixmap::fromImage(shown));
}

} // namespace platform
