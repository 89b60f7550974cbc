#pragma once

class QWidget;

// Opening a document or a web address with the desktop's default handler.
namespace CallExtURL {

// owner: the window on whose behalf the page opens; operation: "open";
// file: a file name (a bare name is taken relative to `directory`, or to
// the current working directory when that is null) or a web address;
// parameters: for a program, its command line (not used for documents);
// showCommand: how a window of the handler first shows. Text arguments are
// in the system's 8-bit code page. Returns once the desktop has started
// opening the page; what it returns is of no use to the callers and is not
// given.
void ShellExecuteA(QWidget* owner, const char* operation, const char* file, const char* parameters,
                   const char* directory, int showCommand);

} // namespace CallExtURL
