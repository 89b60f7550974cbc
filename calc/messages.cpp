#include "calc/messages.h"

namespace calc {

Message reportText(Report report)
{
    switch (report) {
    case Report::InvalidInput:
        return {TAVRIN_TR_NOOP("calc", "Invalid Character in a data field")};
    case Report::InconsistentData:
        return {TAVRIN_TR_NOOP("calc", "Inconsistent Data. Search allowed profiles in the manual")};
    case Report::ImpossibleAmortization:
        return {TAVRIN_TR_NOOP("calc", "Impossible Amortization")};
    case Report::None:
        break;
    }
    return {};
}

Message conversionText(RateConversion::Status status)
{
    switch (status) {
    case RateConversion::Status::NotExactlyOne:
        return {TAVRIN_TR_NOOP("calc", "Somente uma das caixas deve conter uma taxa")};
    case RateConversion::Status::InvalidInput:
        return {TAVRIN_TR_NOOP("calc", "Caractere Inválido num campo de Entrada")};
    case RateConversion::Status::Converted:
        break;
    }
    return {};
}

} // namespace calc
