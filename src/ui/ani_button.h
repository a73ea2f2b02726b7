#pragma once

// AniButton: a push button with a caption beside a small picture of two frames. It shows the
// first frame at rest and the second while the pointer is over it or it is held down, a quiet
// sign of which row the learner is about to choose. The ampersand of the caption marks the
// access key; a click is reported by clicked().

#include <QAbstractButton>
#include <QPixmap>
#include <array>

namespace zumpo
{

class AniButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AniButton(const QString &caption, QWidget *parent = nullptr);

    void setFrames(const QPixmap &first, const QPixmap &second);
    QPixmap frame(int index) const { return m_frames.at(std::size_t(index)); }
    // 0 at rest, 1 while hovered or held down.
    int currentFrame() const;

    // Side of the square picture in pixels.
    static constexpr int PictureSize = 32;

    QSize sizeHint() const override;
    // Where the caption is drawn, right of the picture, with the button at rest.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::array<QPixmap, 2> m_frames;
};

} // namespace zumpo
