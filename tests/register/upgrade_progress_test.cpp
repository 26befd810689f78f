// The start of the program on database files that an earlier version wrote.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "foundation/core/files/Schema.h"
#include "foundation/ui/Forms.h"
#include "register/Guvenlik_Frm.h"
#include "register/Startup.h"
#include "tests/register/RegisterFixture.h"

namespace {

const QString kFirstSchema = QStringLiteral(SOURCE_DIR "/tests/fixtures/first-schema");

class UpgradeProgressTest : public RegisterFixture {
protected:
    struct Seen {
        QString text;
        int value;
        int maximum;
        bool operator==(const Seen&) const = default;
    };

    // What the progress windows on screen show, whenever the event loop turns.
    void watchProgressWindows()
    {
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() != "UpgradeProgress" || !window->isVisible())
                    continue;
                const Seen now{window->findChild<QLabel*>("fileLabel")->text(),
                               window->findChild<QProgressBar*>("progressBar")->value(),
                               window->findChild<QProgressBar*>("progressBar")->maximum()};
                if (seen.isEmpty() || !(seen.last() == now))
                    seen.append(now);
            }
        });
        watcher.start();
    }

    static QWidget* progressWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "UpgradeProgress")
                return window;
        }
        return nullptr;
    }

    QTimer watcher;
    QList<Seen> seen;
};

TEST_F(UpgradeProgressTest, TheStartShowsWhichFileItUpgradesAndHowFar)
{
    for (const QString& name : schema::restorableFiles()) {
        QFile::remove(file(name));
        ASSERT_TRUE(QFile::copy(QDir(kFirstSchema).filePath(name), file(name)));
        QFile::setPermissions(file(name), QFile::permissions(file(name)) | QFile::WriteOwner);
    }
    sql("CEKLER.mdb",
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 30000) "
        "insert into CEKLERIM (cek_vade, cek_no) select '01.02.2020', 'N-' || i from n");

    watchProgressWindows();
    ASSERT_TRUE(startup::start()) << messages().join("\n").toStdString();
    watcher.stop();

    EXPECT_TRUE(form<Guvenlik_Frm>().isVisible());
    EXPECT_EQ(progressWindow(), nullptr) << "the progress window outlived the upgrade";
    QStringList files;
    QList<int> chequeSteps;
    for (const Seen& now : seen) {
        EXPECT_EQ(now.maximum, 1000);
        const QString name = now.text.section(": ", 1);
        EXPECT_EQ(now.text, "VERİTABANI DOSYASI YENİ SÜRÜME GEÇİRİLİYOR: " + name);
        if (!files.contains(name))
            files << name;
        if (name == "CEKLER.mdb")
            chequeSteps << now.value;
    }
    EXPECT_EQ(files, schema::restorableFiles());
    ASSERT_FALSE(chequeSteps.isEmpty());
    EXPECT_EQ(chequeSteps.front(), 0);
    EXPECT_EQ(chequeSteps.back(), 1000);
    EXPECT_GE(chequeSteps.size(), 4) << "30 000 cheques go in several steps";
    EXPECT_TRUE(std::is_sorted(chequeSteps.begin(), chequeSteps.end()));
}

}  // namespace
