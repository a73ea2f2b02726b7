#pragma once

// Palettes that keep their identity from one opening of a window to the next.
//
// The styles keep what they paint (a button's face, a scroll bar's arrows, an icon) in the
// pixmap cache, under a name that holds the palette's identity (QPalette::cacheKey()), not
// its colours. A widget that inherits a palette of its parent's own gets a palette of a new
// identity, so every opening of a window painted its controls anew under new names, and the
// cache of Qt 6.4 keeps the name of every entry it has evicted: the heap grew with every
// opening. When every widget holds a copy of one long-lived palette for each set of
// colours, an opening finds what the one before painted and adds nothing.

class QPalette;
class QWidget;

namespace zumpo
{

// The long-lived palette with the colours of `palette`, every role of every group set, so
// that a widget holding it never resolves it into a new one.
QPalette sharedPalette(const QPalette &palette);

// Gives window and every widget in it the shared palette of the colours it shows. The
// widgets keep their palettes as designed (the colours set on them, the rest inherited):
// when the desktop's colours change they take them up again, and setDesignPalette()
// changes a control's own colours later.
void sharePalettes(QWidget *window);

// A control's palette as designed: the colours set on it, the rest inherited.
QPalette designPalette(const QWidget *control);

// Gives the control these colours of its own. In a window that shares its palettes, the
// control and the widgets in it then hold the shared palettes of their new colours.
void setDesignPalette(QWidget *control, const QPalette &palette);

} // namespace zumpo
