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

/// The same for a network of the catalogue's blocks in which every text that the user typed is RSL. Its refusal must
/// name one of its blocks, and what it writes must pass the compiler's parser; the types of random wires may still be
/// wrong, which only the compiler's checks would tell.
void generateWellFormed(const TBlockList& network);
