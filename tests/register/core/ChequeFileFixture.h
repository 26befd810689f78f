#pragma once

#include "foundation/core/cache/module_ana.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/register/core/ChequeRows.h"

// A program folder of its own for each test, its status cache loaded as the
// program loads it at start, into whose cheque file a test writes cheques.
// No window and no application beyond the core one.
class ChequeFileFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        module_ana::DURUMLARI_YUKLE();
    }

    using Cheque = cheque_rows::Cheque;
    // Inserts the cheque into CEKLER.mdb and returns its cek_id.
    QString addCheque(const Cheque& cheque) const { return cheque_rows::add(file(QStringLiteral("CEKLER.mdb")), cheque); }
    static QString dayText(int daysFromToday) { return cheque_rows::dayText(daysFromToday); }
};
