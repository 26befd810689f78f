/*
 * Puts field names and values into the data layer's shared parameter block, which the next insert
 * or update reads.
 */
#include "definitions/core/Rows.h"

#include "foundation/core/datalayer/database.h"

namespace definition_rows {

void putFields(const QList<std::pair<QString, QString>>& fields)
{
    int i = 0;
    for (const auto& [name, value] : fields) {
        database::ALAN_ADLARI[i] = name;
        database::ALAN_DEGERLERI[i] = value;
        ++i;
    }
    database::ALAN_SAYISI = i;
}

}  // namespace definition_rows
