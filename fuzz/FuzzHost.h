#pragma once

#include "Require.h"
#include "blocks/TBlockList.h"

#include <QStringList>

#include <cstdint>

// What the fuzz targets of the plug-in share.

/// Starts the application, once, in a home folder of its own. Its dialogs are accepted unseen.
void startHost();

/// How many dialogs have been run so far.
int dialogCount();

QByteArray bytesOf(const std::uint8_t* data, size_t size);

/// Ends the run with the text of a fault, unless that is empty.
void requireNoFault(const QString& fault);

/// Whether an input also goes through the widgets. They are so much slower than the rest that most inputs must not.
bool isForWidgetsToo(size_t size);

/// Generates the shader and the scripts of every root. A network may be refused, but a second run must say the same.
void generateAll(const TBlockList& network);
