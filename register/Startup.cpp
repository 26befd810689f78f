#include "register/Startup.h"

#include "definitions/bankalar.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/files/Schema.h"
#include "foundation/ui/Forms.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/TurkishLanguage.h"
#include "register/Guvenlik_Frm.h"
#include "register/cek_ana.h"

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
        unloadForm<bankalar>();
        unloadForm<cek_ana>();
        unloadForm<Guvenlik_Frm>();
        message_box::show(QStringLiteral("DORAVIST BAŞLATILAMADI.\n") + error.text(), message_box::Icon::Critical);
        return false;
    }
}

}  // namespace startup
