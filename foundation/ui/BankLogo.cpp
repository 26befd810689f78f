#include "foundation/ui/BankLogo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace bank_logo {

namespace {
// Colours a reader tells apart easily; each bank takes one by its name.
constexpr QRgb kPalette[] = {0x1f5fa8, 0xb22222, 0x2e7d32, 0x6a1b9a, 0xef6c00,
                             0x00838f, 0x37474f, 0xad1457, 0x5d4037, 0x283593};

QColor colourFor(const QString& name)
{
    return QColor(kPalette[qHash(name) % (sizeof(kPalette) / sizeof(kPalette[0]))]);
}

QString initials(const QString& name)
{
    QString letters;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (word.at(0).isLetter() && letters.size() < 2)
            letters += word.at(0);
    }
    return letters;
}
}  // namespace

QImage draw(const QString& bankName)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourFor(bankName);

    QPainterPath badge;
    badge.addRoundedRect(QRectF(6, 9, 60, 60), 12, 12);
    painter.fillPath(badge, colour);
    QFont badgeFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    painter.setFont(badgeFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(6, 9, 60, 60), Qt::AlignCenter, initials(bankName));

    QFont nameFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    const QRect nameArea(74, 4, kWidth - 80, kHeight - 8);
    // Long names step down in size until they fit in two lines.
    for (int size = 11; size >= 7; --size) {
        nameFont.setPointSize(size);
        const QRect needed = QFontMetrics(nameFont).boundingRect(nameArea, Qt::TextWordWrap, bankName);
        if (needed.height() <= nameArea.height() && needed.width() <= nameArea.width())
            break;
    }
    painter.setFont(nameFont);
    painter.setPen(colour.darker(120));
    painter.drawText(nameArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, bankName);
    painter.end();
    return image;
}

QImage userDefined()
{
    static const QImage picture = draw(QStringLiteral("KİŞİSEL TANIMLI BANKA"));
    return picture;
}

}  // namespace bank_logo
