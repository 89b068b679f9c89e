/*
 * Creates a plain-text label in the given font and alignment, applying the colour only when it is
 * valid.
 */
#include "platform/ui/Labels.h"

#include "platform/ui/EditColors.h"

#include <QLabel>

QLabel *newLabel(QWidget *parent, const QFont &font, const QColor &color, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    // Set before the text, so the text is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    if (color.isValid())
        setForeColor(label, color);
    return label;
}
