#include <functional>
#include <thread>

#include "definitions/core/Users.h"
#include "foundation/core/access/Connection.h"
#include "register/core/ChequeRecord.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/LockWaitWatch.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/RecordGone.h"

namespace {

class PersonAndChequesTest : public ProgramFolderFixture {
protected:
    QString storedPersons() const
    {
        return column(readerOf("tanimlar.mdb"), "select count(*) as n from USERS where user_id=?", "n", {person})
            .value(0);
    }
    QString chequesNamingPerson() const
    {
        return column(readerOf("CEKLER.mdb"), "select count(*) as n from CEKLERIM where cek_user_id=?", "n",
                      {person})
            .value(0);
    }

    QString person;
};

// Another copy of the program is half-way through its own step over a person
// and the cheques when this copy's step begins: it has written one file, read
// the other, and not yet committed. This copy's step waits for it, then sees
// what it stored, whichever journal the files keep. A step that looked at the
// other file without taking it too would, in WAL, see it as it was before the
// other copy's commit; in a rollback journal it would meet the other copy in a
// wait that neither ends. Either way a cheque would be left naming nobody.
TEST_F(PersonAndChequesTest, APersonAndTheirChequesStayTogetherWhenTwoCopiesMeet)
{
    const struct {
        const char* what;
        const char* otherFile;      // the file the other copy writes
        const char* otherAttaches;  // the one it only reads, attached as "other"
        const char* otherStep;      // "?" the person's id, twice
        std::function<void(const QString& person)> thisStep;
        QString refusal;
        QString personsLeft;
        QString chequesLeft;
    } cases[] = {
        {"this copy deletes the person while the other records a cheque under them", "CEKLER.mdb", "tanimlar.mdb",
         "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_durum, cek_user_ad, cek_user_id) "
         "select '0', '01.02.2030', '1.000,00', 'PORTFÖYDE', 'ALİ', ? "
         "where exists (select 1 from other.USERS where user_id=?)",
         [](const QString& person) { users::remove(person); }, users::hasChequesMessage(), "1", "1"},
        {"this copy records a cheque under the person while the other deletes them", "tanimlar.mdb", "CEKLER.mdb",
         "delete from USERS where user_id=? and not exists (select 1 from other.CEKLERIM where cek_user_id=?)",
         [](const QString& person) {
             cheque_record::Cheque cheque;
             cheque.yon = "0";
             cheque.vade = "01.02.2030";
             cheque.tutar = "1.000,00";
             cheque.durum = "PORTFÖYDE";
             cheque.userAd = "ALİ";
             cheque.userId = person;
             cheque_record::insert(cheque);
         },
         kPersonGone, "0", "0"},
    };
    for (const char* journal : {"delete", "wal"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(journal) + ": " + c.what);
            sql("CEKLER.mdb", "delete from CEKLERIM");
            for (const char* file : {"tanimlar.mdb", "CEKLER.mdb"})
                sql(file, QStringLiteral("pragma journal_mode=") + journal);
            person = addUser("ALİ", "eski-1");

            Connection other;
            other.Open("DBQ=" + file(c.otherFile));
            other.Attach(file(c.otherAttaches), "other");
            other.Execute("begin");
            other.Execute(c.otherStep, {person, person});
            LockWaitWatch watch;
            bool waited = false;
            QString otherFailure;
            std::thread finish([&] {
                waited = watch.untilOneWaits();
                otherFailure = failureOf([&] { other.CommitTrans(); });
            });
            const QString text = failureOf([&] { c.thisStep(person); });
            watch.over();
            finish.join();
            other.Close();

            EXPECT_TRUE(waited) << "this copy's step did not wait for the other's";
            EXPECT_EQ(otherFailure, "no error") << "the other copy could not finish its step";
            EXPECT_EQ(text, c.refusal);
            EXPECT_EQ(storedPersons(), c.personsLeft);
            EXPECT_EQ(chequesNamingPerson(), c.chequesLeft);
        }
    }
}

}  // namespace
