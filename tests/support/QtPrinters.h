// SPDX-FileCopyrightText: 2026 The TAVREK editors maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable failure messages for the Qt values that the window tests compare.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }
// Two items print as {"a", "b"}; an empty list prints as {""}, like a list of one empty string.
inline void PrintTo(const QStringList& List, std::ostream* Out) {
  *Out << '{' << List.join("\", \"").prepend('"').append('"').toStdString() << '}';
}
inline void PrintTo(const QSize& Size, std::ostream* Out) { *Out << Size.width() << 'x' << Size.height(); }
inline void PrintTo(const QRect& Rect, std::ostream* Out) {
  *Out << '(' << Rect.x() << ", " << Rect.y() << ", " << Rect.width() << ", " << Rect.height() << ')';
}
