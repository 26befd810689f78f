// Doravist started as a person starts it, from a program folder of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/core/files/DeliveredDatabases.h"
#include "tests/common/ProgramFolderFixture.h"

namespace {

TEST(ProgramFolder, DoravistStartsFromAFolderWhoseNameHoldsAnyCharacter)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(kOddFolderName);
    ASSERT_TRUE(QDir().mkpath(folder));
    delivered_databases::install(DELIVERED_DIR, folder);
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath("CEKLER.mdb")));  // the start restores it
    const QString program = QDir(folder).filePath("doravist");
    ASSERT_TRUE(QFile::copy(STARTUP_PROBE, program));

    QProcess doravist;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DORAVIST_PROBE_FOLDER");
    doravist.setProcessEnvironment(environment);
    doravist.start(program, {});
    ASSERT_TRUE(doravist.waitForFinished(120000));
    const QString out = QString::fromUtf8(doravist.readAllStandardOutput());
    const QString err = QString::fromUtf8(doravist.readAllStandardError());

    // The login window showed, the delivered password logged in, the list showed.
    EXPECT_EQ(doravist.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith("login\npassword 947\nresident ")) << out.toStdString() << err.toStdString();
    EXPECT_FALSE(err.contains("message: ")) << err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("CEKLER.mdb")));
}

}  // namespace
