#include "foundation/core/access/DataError.h"

DataError::DataError(const QString& text, const QString& statement)
    : std::runtime_error(text.toStdString()), text_(text), statement_(statement)
{
}
