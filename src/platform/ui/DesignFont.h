#pragma once
// The font of the window designs: "MS Sans Serif" (drawn as Liberation Sans, see
// Toolkit.h), 8.25 points unless a control has its own size.
//
//   caja->setFont(designFont());          // regular, 8.25 points
//   LblTotal->setFont(designFont(true, 9)); // bold, 9 points
#include <QFont>

inline constexpr double kDesignFontPoints = 8.25;

QFont designFont(bool bold = false, double points = kDesignFontPoints);
