#pragma once

// The program's user-visible English texts that the engine's callers word
// its reports with. They live in one place for every face of the engine: the
// command-line program prints `source` word for word, and the windows pass
// `context` and `source` to QCoreApplication::translate(), so each text is
// translated where a catalog has it and shown as it stands otherwise.
//
// TAVRIN_TR_NOOP marks a text for the translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP) without making the engine depend on Qt.
#define TAVRIN_TR_NOOP(context, source) context, source

#include "calc/calculation.h"
#include "calc/rate_conversion.h"

namespace calc {

struct Message {
    const char* context = "";
    const char* source = "";
};

// The message box text of a calculation that ends without a result; empty
// for Report::None.
Message reportText(Report report);

// The message dialog text of a rate conversion that fails; empty for
// Status::Converted. These two are Portuguese in the program's own words.
Message conversionText(RateConversion::Status status);

} // namespace calc
