#pragma once

#include "foundation/core/datalayer/Snapshot.h"
#include "foundation/ui/EditingWindow.h"
#include <QString>

class QPushButton;
class Text;

// "FİRMA TANIMLA/GÜNCELLE": adds a new firm or changes one, then refills the firm list.
class yenifirma_ekle : public EditingWindow {
    Q_OBJECT
public:
    explicit yenifirma_ekle(QWidget* parent = nullptr);

    // Keeps the firm and the mode, fills the boxes from the firm for an edit, then
    // shows the window modally and returns when it closes. A firm another copy of
    // the program deleted raises RecordGone, and the window is unloaded.
    void FirmaGuncelle(const QString& FirmaIDSI1, bool Duzenle1);

    // Closing the window in any way unloads it.
    void done(int result) override;

private:
    void buildControls();
    void save();

    QString firmId_;
    bool edit_ = false;
    // The firm as the window read it: a save writes only while the row still holds it.
    database::Snapshot asRead_;

    Text* Text2;
    Text* Text3;
    Text* Text4;
    Text* Text5;
    QPushButton* Button2;
    QPushButton* Button4;
};
