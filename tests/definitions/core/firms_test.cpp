#include <thread>

#include "definitions/core/Firms.h"
#include "foundation/core/access/Connection.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/LockWaitWatch.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/RecordGone.h"

namespace {

using FirmsTest = ProgramFolderFixture;

// Another copy of the program is deleting a firm with its accounts when an
// account is added under it here: the add waits for that copy and then finds
// the firm gone. Looking for the firm first and adding afterwards would have
// seen it still there and left an account that belongs to no firm.
TEST_F(FirmsTest, AnAccountAddedWhileAnotherCopyDeletesItsFirmIsNotSaved)
{
    sql("firmalar.mdb", "insert into FIRMALAR (firma_ad) values ('ALFA')");
    const QString alfa = column(readerOf("firmalar.mdb"), "select firma_id from FIRMALAR", "firma_id").value(0);
    Connection other;
    other.Open("DBQ=" + file("firmalar.mdb"));
    other.BeginTrans();
    other.Execute("delete from FIRMALAR where firma_id=?", {alfa});
    other.Execute("delete from HESAPLAR where firma_id=?", {alfa});
    LockWaitWatch watch;
    bool waited = false;
    std::thread finish([&] {
        waited = watch.untilOneWaits();
        other.CommitTrans();
    });
    database::Snapshot none;
    const QString text = failureOf([&] { firms::saveAccount({{}, alfa, "ALİ", "AKBANK", "", "1"}, false, {}, none); });
    watch.over();
    finish.join();

    EXPECT_TRUE(waited) << "the add did not wait for the other copy";
    EXPECT_EQ(text, kFirmGone);
    EXPECT_TRUE(column(readerOf("firmalar.mdb"), "select hesap_id from HESAPLAR", "hesap_id").isEmpty());
}

}  // namespace
