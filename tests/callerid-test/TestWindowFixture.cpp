#include "tests/callerid-test/TestWindowFixture.h"

#include "callerid-test/core/CallRules.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>

QString TestWindowFixture::labelText(const char* name) const
{
    const QLabel* label = child<QLabel>(name);
    return label ? label->text() : QString();
}

QStringList TestWindowFixture::memo() const
{
    return call_rules::memoLines(child<QPlainTextEdit>("Memo2")->toPlainText());
}

QString TestWindowFixture::cell(int row, int column) const
{
    const QTableWidgetItem* item = child<QTableWidget>("GridView1")->item(row, column);
    return item ? item->text() : QString();
}

int TestWindowFixture::rowCount() const
{
    return child<QTableWidget>("GridView1")->rowCount();
}

QStringList TestWindowFixture::levelsShown() const
{
    QStringList levels;
    for (int line = 1; line <= 4; ++line) {
        const QByteArray number = "Label" + QByteArray::number(line);
        const QByteArray bar = "ProgressBar" + QByteArray::number(line);
        const QProgressBar* progress = child<QProgressBar>(bar.constData());
        levels << labelText(number.constData()) + u'/' + QString::number(progress ? progress->value() : -1);
    }
    return levels;
}

void TestWindowFixture::plugIn()
{
    device->plugIn(QStringLiteral("CID-4"), QStringLiteral("SN-1001"));
    ASSERT_TRUE(pollShows(QStringLiteral("Cihaz bağlı")));
}

bool TestWindowFixture::pollShows(const QString& connectionText) const
{
    return waitUntil([&] { return labelText("Label9") == connectionText; });
}
