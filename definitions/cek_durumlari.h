#pragma once

#include <QHash>

#include "definitions/core/Statuses.h"
#include "foundation/ui/EditingWindow.h"

class ListView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Text;

// "ÇEK DURUMLARI": the cheque statuses with their colour and reminder flag.
// Adds a status, deletes one, changes a status's colour on a double-click and
// switches its reminder flag on a right-button press; fills the cheque
// window's status box.
class cek_durumlari : public EditingWindow {
    Q_OBJECT
public:
    explicit cek_durumlari(QWidget* parent = nullptr);

    // Refills the list; with FormuGoster, shows the window modally and returns when it closes.
    void CEK_DURUMLARINI_YUKLE(bool FormuGoster);
    // Fills Combosu with the status names in name order; with Tumu,
    // "TÜMÜNÜ GÖSTER" comes first and is selected.
    void CEK_DURUMLARINI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu);

    // Closing the window in any way unloads it.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void addStatus();
    void deleteSelectedStatus();
    void changeSelectedColour();
    void switchSelectedReminder(int button);
    // The list and the status cache as the statuses are stored now.
    void reloadStatuses();
    // The status of a row of the list, as the list read it.
    statuses::Status& listedStatus(int row);
    void chooseSwatchColour();
    void setSwatch(quint32 colour);

    QLabel* Label1;
    QLabel* Label2;
    Text* Text1;
    QLabel* Label3;
    QLabel* Picture2;
    QCheckBox* Check1;
    QPushButton* Button2;
    ListView* ListView1;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label4;
    QLabel* Label5;

    // Each listed status by its id, as the last load read it: a change is
    // written only over the status as the list shows it.
    QHash<QString, statuses::Status> listed_;
    // The colour of the new status, as the swatch shows it.
    quint32 swatchColour_ = 0;
    // The colour dialog keeps the last colour it was given or gave back, also
    // through a cancel, as long as the window lives.
    quint32 dialogColour_ = 0;
};
