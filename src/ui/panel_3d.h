#pragma once

// Panel3D: a bevelled panel with an optional caption centred in it, as the about window and
// the main menu use to frame their contents. Text and ground colours come from the palette
// (WindowText, Window).

#include <QFrame>

namespace zumpo
{

class Panel3D : public QFrame
{
    Q_OBJECT
public:
    explicit Panel3D(const QString &caption = QString(), QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Width of the raised bevel in pixels.
    static constexpr int BevelWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace zumpo
