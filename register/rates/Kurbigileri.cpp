#include "register/rates/Kurbigileri.h"

#include <QLabel>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/Twips.h"
#include "register/core/RatesDocument.h"
#include "register/rates/DrawingArea.h"

namespace {

const QColor kHeaderColour(255, 255, 255);
const QColor kRowColour(255, 192, 255);
constexpr int kHeaderY = 100;
constexpr int kRowStep = 250;

struct Column {
    const char* header;
    int headerX;
    int valueX;
    QString rates::Rate::*value;
};
const std::array<Column, 6> kColumns{{
    {"DÖVİZ ADI", 500, 100, &rates::Rate::isim},
    {"BİRİM", 2500, 2500, &rates::Rate::unit},
    {"DÖVİZ ALIŞ", 3500, 3500, &rates::Rate::forexBuying},
    {"DÖVİZ SATIŞ", 5000, 5000, &rates::Rate::forexSelling},
    {"EFEKTİF ALIŞ", 7000, 7000, &rates::Rate::banknoteBuying},
    {"EFEKTİF SATIŞ", 8700, 8700, &rates::Rate::banknoteSelling},
}};

// Window layout, twips.
constexpr int kMargin = 120;
constexpr int kAreaTop = 900;
constexpr int kAreaWidth = 10200;
constexpr int kAreaHeight = 6150;

// The close picture: a rounded red plate with a cross and "KAPAT".
QPixmap closePicture()
{
    QPixmap picture(147, 50);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 50);
    plate.setColorAt(0, QColor(0xD9, 0x3A, 0x2B));
    plate.setColorAt(1, QColor(0x8E, 0x1B, 0x12));
    painter.setPen(QPen(QColor(0x5A, 0x0E, 0x08), 1.5));
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(1, 1, 145, 48), 10, 10);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19, 15), QPointF(37, 35));
    painter.drawLine(QPointF(37, 15), QPointF(19, 35));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(46, 0, 96, 50), Qt::AlignCenter, QStringLiteral("KAPAT"));
    return picture;
}

// The window's picture: a deep blue ground with a faint line of rising rates.
QPixmap backgroundPicture()
{
    QPixmap picture(600, 400);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 600, 400);
    ground.setColorAt(0, QColor(0x0F, 0x24, 0x4A));
    ground.setColorAt(1, QColor(0x1E, 0x4D, 0x8C));
    painter.fillRect(picture.rect(), ground);
    QPainterPath line;
    line.moveTo(0, 330);
    const std::array<QPointF, 7> points{
        {{80, 300}, {160, 318}, {250, 250}, {340, 270}, {430, 190}, {520, 210}, {600, 140}}};
    for (const QPointF& point : points)
        line.lineTo(point);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 4));
    painter.drawPath(line);
    return picture;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& area, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(area);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

}  // namespace

Kurbigileri::Kurbigileri(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Kurbigileri"));
    setWindowTitle(QStringLiteral("MERKEZ BANKASI GÜNLÜK KUR DEĞERLERİ"));
    const int width = kAreaWidth + 2 * kMargin;
    setFixedSize(twips::size(width, 8250));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(backgroundPicture());
    image->setScaledContents(true);
    image->setGeometry(rect());
    image->lower();

    network_ = new QNetworkAccessManager(this);
    network_->setObjectName(QStringLiteral("Inet1"));

    label(this, "Label2",
          QStringLiteral("GÜNLÜK SAAT 15:30'DA BELİRLENEN GÖSTERGE NİTELİĞİNDEKİ ") + u'\n' +
              QStringLiteral("TÜRKİYE CUMHURİYET MERKEZ BANKASI KURLARI"),
          twips::rect(kMargin, 150, kAreaWidth, 650), true);

    QFont areaFont(QStringLiteral("DejaVu Sans"));
    areaFont.setPixelSize(11);
    picture_ = new DrawingArea(twips::size(kAreaWidth, kAreaHeight), Qt::black, this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFont(areaFont);
    picture_->move(twips::toPixels(kMargin), twips::toPixels(kAreaTop));

    QLabel* note = label(this, "Label1",
                         QStringLiteral("*** Listelenen Kur Bilgileri Merkez Bankası Sitesinden Alınmakta Olup Siteden "
                                        "Kaynaklanan Hatalardan Yazılımcı Sorumlu Tutulamaz.."),
                         twips::rect(kMargin, kAreaTop + kAreaHeight + 90, kAreaWidth - 2500, 600), false);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setItalic(true);
    note->setFont(small);

    auto* close = new ImageButton(closePicture(), this);
    close->setObjectName(QStringLiteral("aicAlphaImage2"));
    close->setToolTip(QStringLiteral("KAPAT"));
    close->setGeometry(twips::toPixels(width - kMargin) - 147, twips::toPixels(kAreaTop + kAreaHeight + 120), 147,
                       50);
    connect(close, &ImageButton::clicked, this, [] { unloadForm<Kurbigileri>(); });

    picture_->setForeColor(kHeaderColour);
    drawHeaders();
    KurlariYukle();
}

void Kurbigileri::drawHeaders()
{
    for (const Column& column : kColumns)
        picture_->print(column.headerX, kHeaderY, QString::fromUtf8(column.header), true);
}

void Kurbigileri::KurlariYukle()
{
    const auto document = rates::download(*network_, rates::documentAddress());
    if (!document)
        return;
    // Rows below the area's lower edge could not be seen.
    const int room = (picture_->height() * twips::kTwipsPerPixel - kHeaderY) / kRowStep;
    const rates::Cut cut = rates::cutDocument(*document, room);
    int row = 0;
    for (const rates::Rate& rate : cut.rates) {
        ++row;
        picture_->setForeColor(kRowColour);
        for (const Column& column : kColumns)
            picture_->print(column.valueX, kHeaderY + kRowStep * row, rate.*column.value, true);
    }
}

void Kurbigileri::showRates()
{
    Kurbigileri& window = form<Kurbigileri>();
    window.exec();
    unloadForm<Kurbigileri>();
}
