#include "tests/register/RegisterFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include "definitions/bankalar.h"
#include "definitions/firma_list.h"
#include "definitions/tanimsecfrm.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/Forms.h"
#include "register/Guvenlik_Frm.h"
#include "register/SifreDegis.h"
#include "register/bugunku_cekler.h"
#include "register/cek_ana.h"
#include "register/core/ProgramEnd.h"
#include "register/ui/FoldedReload.h"

void RegisterFixture::SetUp()
{
    MessageBoxFixture::SetUp();
    program_end::setHandler([this] { ++endsAsked; });
}

void RegisterFixture::TearDown()
{
    unloadAll();
    program_end::setHandler({});
    MessageBoxFixture::TearDown();
}

void RegisterFixture::unloadAll()
{
    unloadForm<SifreDegis>();
    unloadForm<bugunku_cekler>();
    unloadForm<tanimsecfrm>();
    unloadForm<firma_list>();
    unloadForm<bankalar>();
    unloadForm<cek_ana>();
    unloadForm<Guvenlik_Frm>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

cek_ana& RegisterFixture::activeMainWindow()
{
    cek_ana& window = form<cek_ana>();
    window.show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    return window;
}

void RegisterFixture::letReloadRun(cek_ana& window)
{
    const auto* reloads = window.findChild<FoldedReload*>();
    ASSERT_NE(reloads, nullptr);
    QDeadlineTimer deadline(10000);
    while (reloads->pending() && !deadline.hasExpired())
        QTest::qWait(10);
    QCoreApplication::processEvents();
    ASSERT_FALSE(reloads->pending()) << "the reload asked for never ran";
}

QStringList RegisterFixture::listedDates(cek_ana& window)
{
    QStringList dates;
    for (int row = 1; row <= window.ListView1->rowCount(); ++row)
        dates << window.ListView1->text(row);
    return dates;
}
