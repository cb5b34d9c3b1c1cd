#pragma once

#include <QStringList>

#include <vector>

/// One statement of a macro's body template, seen only for the locals (the markers between section signs) in it.
struct LocalsOfStatement {
    /// The locals that the statement declares or assigns. Of a call such as `rayinfo( "type", §2§ )`, which may write
    /// any variable that it is given, all of them.
    QStringList written;
    /// Every local in it, a condition in front of it included; a local function's name is none.
    QStringList read;
    /// The numbers of the arguments in it, counted from 1.
    QList<int> arguments;
    /// Whether it declares its locals uniform itself.
    bool declaresUniform = false;
};

/// The statements of a body template that hold a local, in order. Braces, preprocessor lines and headers of a braced
/// block end a statement; comments are passed over.
std::vector<LocalsOfStatement> localsOfStatements(const QString& body);
