#pragma once

#include <QStringView>

/// Whether two texts of RSL code, written one right after the other, read otherwise than each alone because a dot that
/// one of them means as an operator becomes the point of a number in the other: "4" before ".N" reads as "4." and "N",
/// "N." before "5" as "N" and ".5". Where the two make a number that each read as one already ("3" before ".0"), they
/// read as before.
[[nodiscard]] bool dotJoinsANumber(QStringView before, QStringView after);
