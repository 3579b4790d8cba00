#pragma once

#include <QByteArray>
#include <QLabel>

namespace platform {

// A box that shows a picture given as image-file bytes (JPEG, PNG). A picture larger than
// the box is scaled down to fit, keeping its proportions; an empty byte array clears it.
// JPEG data cut short before its end-of-image marker still shows.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPictureBytes(const QByteArray& bytes);
    // The same, for bytes already decoded into this picture.
    void setPictureBytes(const QByteArray& bytes, const QImage& decoded);
    void setPicture(const QImage& image);
    QByteArray pictureBytes() const { return bytes_; }
    bool hasPicture() const { return !pixmap().isNull(); }

private:
    QByteArray bytes_;
};

// Decodes image-file bytes; a JPEG stream without its end marker is completed first.
QImage decodePicture(const QByteArray& bytes);

} // namespace platform
