#pragma once

#include <QStringList>

// The program's own command line: --help and --version, nothing else. Qt's
// standard options (-style, -platform, -display ...) belong to the
// application object, which takes them out of argv when it is constructed.
namespace command_line {

// The arguments without Qt's standard options and their values, in both
// the -option and --option spellings Qt accepts; the program's name stays.
QStringList withoutQtOptions(const QStringList& arguments);

// True when the arguments ask for more than starting the windows: help, the
// version, or something the program does not know, which are all answered
// on the terminal without a display.
bool answersWithoutWindows(const QStringList& arguments);

// Parses the arguments as the program's own (Qt's options already removed)
// and answers --help and --version on standard output, or an unknown option
// or stray argument on standard error. Returns the exit status to end with,
// or -1 when the program should go on to its windows. Needs the
// application object, whose name and version it prints.
int answer(const QStringList& arguments);

} // namespace command_line
