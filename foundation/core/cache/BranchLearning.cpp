#include "foundation/core/cache/BranchLearning.h"

#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"

namespace module_ana {

namespace {

bool cached(const QString& name)
{
    for (int i = 0; i < SUBE_SAYISI; ++i) {
        if (SUBE_ADLARI.at(i) == name)
            return true;
    }
    return false;
}

}  // namespace

bool learnBranch(const QString& boxText)
{
    // Compared as it would be stored: the data layer drops quotes and line breaks,
    // and a name that differs only by them is already there.
    QString name = database::TURKCE_BUYUK_HARF(boxText);
    name.remove(u'\'').remove(u'\r').remove(u'\n');
    const bool added = !cached(name);
    if (added) {
        database::ALAN_ADLARI[0] = QStringLiteral("sube_ad");
        database::ALAN_DEGERLERI[0] = name;
        database::ALAN_SAYISI = 1;
        database::VT_KAYIT_EKLE(program_folder::file(QStringLiteral("\\tanimlar.mdb")), QStringLiteral("SUBELER"),
                                QString(), QString(), QString());
    }
    SUBELERI_YUKLE();
    return added;
}

}  // namespace module_ana
