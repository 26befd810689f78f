#include "Startup.h"

#include "Guvenlik_Frm.h"
#include "access/DataError.h"
#include "files/Schema.h"
#include "bankalar.h"
#include "bugunku_cekler.h"
#include "cek_ana.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/TurkishLanguage.h"

namespace startup {

bool start()
{
    // Before the first window: widgets take the locale when they are built.
    turkish_language::use();
    schema::explainMissingTables();
    try {
        form<Guvenlik_Frm>().show();
        return true;
    } catch (const DataError& error) {
        unloadForm<bugunku_cekler>();
        unloadForm<bankalar>();
        unloadForm<cek_ana>();
        unloadForm<Guvenlik_Frm>();
        message_box::show(QStringLiteral("DORAVIST BAŞLATILAMADI.\n") + error.text(), message_box::Icon::Critical);
        return false;
    }
}

}  // namespace startup
