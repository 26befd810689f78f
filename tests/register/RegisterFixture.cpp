#include "tests/register/RegisterFixture.h"

#include <QCoreApplication>
#include <stdexcept>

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
#include "tests/common/Waiting.h"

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

const FoldedReload& RegisterFixture::reloadsOf(cek_ana& window)
{
    const auto* reloads = window.findChild<FoldedReload*>();
    if (!reloads)
        throw std::logic_error("the main window decides its reloads without a FoldedReload");
    return *reloads;
}

void RegisterFixture::letReloadRun(cek_ana& window)
{
    const FoldedReload* reloads = &reloadsOf(window);
    // Keys posted while a reload held the window reach the box only after it,
    // and may ask for another: the wait is over once none is pending and no
    // pause runs with every posted key delivered, however long each reload
    // takes. No later reload can come then.
    const bool settled = waitUntil([reloads] {
        QCoreApplication::sendPostedEvents();
        return !reloads->pending() && !reloads->pausing();
    });
    ASSERT_TRUE(settled) << "the reload asked for never ran";
}

QStringList RegisterFixture::listedDates(cek_ana& window)
{
    QStringList dates;
    for (int row = 1; row <= window.ListView1->rowCount(); ++row)
        dates << window.ListView1->text(row);
    return dates;
}
