#pragma once

#include <QString>
#include <QWidget>

class DateBox;
class FoldedReload;
class ImageButton;
class ListView;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class Text;

// "Yarmendo - İşletme Doravist": the main window. It lists the cheques of one
// direction between two due dates, filtered by bank and search text, in their
// status colours, with counts and totals, and leads to every other window.
// Created hidden by the login window; closing it ends the program.
class cek_ana : public QWidget {
    Q_OBJECT
public:
    explicit cek_ana(QWidget* parent = nullptr);

    // Recounts the ticked rows into Label10 and Label21.
    void SecilenleriTopla();
    // Rebuilds the list from the filters; while YUKLEME_IZNI is off it only empties it.
    void CEKLERI_YUKLE();
    // Colour and reminder flag of a status name from the status cache; 0 when unknown.
    double CEKIN_DURUM_RENK(const QString& DURUM_ADI) const;
    double CEKIN_DURUM_HATIRLATMA(const QString& DURUM_ADI) const;
    // The user who recorded cheque CEK_IDSI: the user id when ID_SI_MI, the
    // user name otherwise; empty when no cheque has that id.
    QString CEKIN_SAHIP_ID(const QString& CEK_IDSI, const bool& ID_SI_MI) const;
    // Starts the backup program of the program folder. Nothing calls it.
    void YEDEK_AL();
    // Counts the cheques due within three days, asks whether to show them, and
    // on Yes shows them. The login calls it after the right password, before it
    // shows this window: the reminder lists amounts, holders and account
    // numbers, which only the password may open.
    void askAboutDueCheques();

    bool YUKLEME_IZNI = false;

    QFrame* Picture1;
    QPushButton* Button1;
    QPushButton* Button5;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button6;
    QPushButton* Button9;
    QPushButton* Button8;
    QPushButton* Button7;
    QPushButton* Button39;
    QPushButton* Button40;
    ImageButton* aicAlphaImage1;
    QLabel* Label9;

    QFrame* Picture2;
    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    DateBox* tarihboX1;
    QLabel* Label3;
    DateBox* tarihboX2;
    QLabel* Label4;
    QComboBox* Combo2;
    ImageButton* aicAlphaImage3;
    Text* Text1;

    ListView* ListView1;

    QFrame* Picture3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label20;
    QLabel* Label10;
    QLabel* Label22;
    QLabel* Label21;
    ImageButton* aicAlphaImage2;
    ImageButton* aicAlphaImage4;
    ImageButton* aicAlphaImage5;

    QFrame* Picture5;
    QFrame* Picture6;
    QPushButton* Button10;
    DateBox* tarihBox;
    Text* Text2;
    Text* Text3;
    Text* Text7;
    Text* Text4;
    Text* Text8;
    Text* Text9;
    Text* Text5;
    Text* Text6;

    QLabel* Picture4;
    QTimer* Timer1;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTopBar();
    void buildFilterBar();
    void buildList();
    void buildBottomBar();
    void buildDetailPanel();
    void connectHandlers();
    void create();
    // Fills the bank filter again from the banks stored now, keeping the chosen
    // bank while one of that name is stored; the list reloads only when the
    // choice falls back to every bank.
    void refillBankFilter();

    // A filter change asks for a reload: a date once its changes pause or its box
    // is left, any other filter at the next turn of the event loop. Changes that
    // come before the reload are folded into it.
    void askReload(bool afterPause);
    // Runs the reload asked for, if any: before an action on the whole list
    // (tick all, sort, print), so that it acts on the list the filters give.
    // An action on a row acts on the rows painted.
    void runPendingReload();

    void searchKeyDown(int keyCode);
    void tickAll(bool ticked);
    void printStatement();
    void showDetails(int row);
    // The detail panel's boxes from a cheque's cells in the list's column order.
    void fillDetails(const QStringList& cells);
    // After a rebuild the panel shows its cheque as the rebuild read it, or goes
    // when the list holds that cheque no more.
    void refreshDetails();
    // The cells of a row in the list's column order.
    QStringList cellsOf(int row) const;
    // The row of the cheque with this cek_id; 0 when the list holds none.
    int rowOfCheque(const QString& id) const;
    void sortByColumn(int column);
    void placeBars();
    void placeDetailPanel();
    QSize minimumWindowSize() const;

    FoldedReload* reloads_;
    QString detailChequeId_;  // the cheque the detail panel shows
};
