#include "register/cheques/ChequeActions.h"

#include <QComboBox>
#include <QFrame>

#include "definitions/guvenlikgecidi.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "register/cek_ana.h"
#include "register/cheques/cek_aliyorum.h"
#include "register/core/ChequeRecord.h"

namespace cheque_actions {

namespace {

constexpr int kConfirmed = 1;

// The selected row once its recording user has confirmed; 0 when there is none
// or the confirmation failed (the confirmation window has said why). A cheque
// another copy of the program deleted raises RecordGone before any password
// is asked: it is the cheque that is missing, not its user.
int confirmedSelectedRow(cek_ana& window)
{
    const int row = window.ListView1->selectedRow();
    if (window.ListView1->rowCount() == 0 || row == 0)
        return 0;
    cheque_record::open(window.ListView1->tag(row));
    guvenlikgecidi::GUVENLIK_GECITI(window.CEKIN_SAHIP_ID(window.ListView1->tag(row), true));
    return module_ana::GECIT_SONUCU == kConfirmed ? row : 0;
}

}  // namespace

void editSelected(cek_ana& window)
{
    const int row = confirmedSelectedRow(window);
    if (row == 0)
        return;
    // The list shows one direction only, so the filter's is the cheque's own.
    const qint16 direction = qint16(window.Combo1->currentIndex());
    form<cek_aliyorum>().CEK_AL_FORM(true, window.ListView1->tag(row), direction);
}

void deleteSelected(cek_ana& window)
{
    const int row = confirmedSelectedRow(window);
    if (row == 0)
        return;
    const QString question =
        cheque_record::deleteQuestion(window.ListView1->text(row), window.ListView1->subItem(row, 1));
    if (message_box::show(question, message_box::Icon::Question, message_box::Buttons::YesNo) != message_box::Yes)
        return;
    cheque_record::remove(window.ListView1->tag(row));
    window.CEKLERI_YUKLE();
    window.Picture5->hide();
}

}  // namespace cheque_actions
