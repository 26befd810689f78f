// Draws the pictures of the connection guide windows and the program icon into
// data/callerid/. Run once by hand after changing a drawing; the pictures are
// kept in the repository and built into Test:
//
//   QT_QPA_PLATFORM=offscreen build/callerid-test/make-callerid-pictures data/callerid
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cstdio>
#include <optional>

#include "foundation/core/pictures/Jpeg.h"

namespace {

const QColor titleBlue(20, 50, 120);
const QColor noteRed(200, 0, 0);
const QColor cableGrey(70, 70, 70);
const QColor usbBlue(40, 90, 190);

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void text(QPainter& p, const QRectF& box, const QString& s, int pixels, const QColor& colour = Qt::black,
          int flags = Qt::AlignCenter | Qt::TextWordWrap, bool bold = false)
{
    p.save();
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    p.drawText(box, flags, s);
    p.restore();
}

void title(QPainter& p, int width, const QString& s)
{
    text(p, QRectF(0, 4, width, 24), s, 15, titleBlue, Qt::AlignCenter, true);
}

void note(QPainter& p, const QRectF& box, const QString& s, int pixels = 12)
{
    p.save();
    p.setPen(QPen(noteRed, 1.5));
    p.setBrush(QColor(255, 240, 240));
    p.drawRoundedRect(box, 6, 6);
    p.restore();
    text(p, box.adjusted(8, 4, -8, -4), s, pixels, noteRed, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, true);
}

// A cable along a cubic curve, drawn with a darker rim.
void curvedCable(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, const QColor& colour = cableGrey)
{
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(140), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

// A cable as a smooth curve; vertical ends leave and enter sockets straight.
void cable(QPainter& p, QPointF from, QPointF to, const QColor& colour = cableGrey, bool vertical = true)
{
    const QPointF mid = (from + to) / 2;
    if (vertical)
        curvedCable(p, from, QPointF(from.x(), mid.y()), QPointF(to.x(), mid.y()), to, colour);
    else
        curvedCable(p, from, QPointF(mid.x(), from.y()), QPointF(mid.x(), to.y()), to, colour);
}

// A cable's plug pushed into a socket.
void plugOn(QPainter& p, QPointF centre)
{
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(225, 225, 225, 230));
    p.drawRoundedRect(QRectF(centre.x() - 7, centre.y() - 5, 14, 10), 2, 2);
    p.restore();
}

// A wall socket plate; returns the point where its cable leaves.
QPointF wallSocket(QPainter& p, QPointF centre, const QString& caption)
{
    const QRectF plate(centre.x() - 20, centre.y() - 20, 40, 40);
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    QLinearGradient g(plate.topLeft(), plate.bottomRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(215, 215, 210));
    p.setBrush(g);
    p.drawRoundedRect(plate, 5, 5);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(centre.x() - 8, centre.y() - 6, 16, 12));
    p.setBrush(QColor(200, 170, 60));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(centre.x() - 6 + i * 3.5, centre.y() - 5, 1.5, 3));
    p.restore();
    text(p, QRectF(centre.x() - 50, centre.y() + 21, 100, 28), caption, 10);
    return {centre.x(), centre.y() - 20};
}

// A desk telephone; returns the point where its cable enters.
QPointF telephone(QPainter& p, QPointF centre, const QString& caption)
{
    p.save();
    QPainterPath body;
    body.moveTo(centre.x() - 26, centre.y() + 16);
    body.lineTo(centre.x() - 18, centre.y() - 10);
    body.lineTo(centre.x() + 18, centre.y() - 10);
    body.lineTo(centre.x() + 26, centre.y() + 16);
    body.closeSubpath();
    QLinearGradient g(centre.x(), centre.y() - 10, centre.x(), centre.y() + 16);
    g.setColorAt(0, QColor(90, 90, 95));
    g.setColorAt(1, QColor(35, 35, 40));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(g);
    p.drawPath(body);
    // the handset resting on top
    p.setBrush(QColor(50, 50, 55));
    p.drawRoundedRect(QRectF(centre.x() - 28, centre.y() - 20, 56, 10), 5, 5);
    p.drawEllipse(QRectF(centre.x() - 30, centre.y() - 22, 12, 12));
    p.drawEllipse(QRectF(centre.x() + 18, centre.y() - 22, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 220, 220));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(centre.x() - 9 + col * 7, centre.y() - 5 + row * 6, 4, 3.5));
    p.restore();
    text(p, QRectF(centre.x() - 50, centre.y() + 18, 100, 16), caption, 10);
    return {centre.x(), centre.y() - 22};
}

// A laptop; returns the point of its USB socket (its left side).
QPointF laptop(QPainter& p, const QRectF& box, const QString& caption)
{
    const QRectF screen(box.left() + 8, box.top(), box.width() - 16, box.height() * 0.68);
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(60, 60, 65));
    p.drawRoundedRect(screen, 4, 4);
    QLinearGradient g(screen.topLeft(), screen.bottomRight());
    g.setColorAt(0, QColor(120, 170, 230));
    g.setColorAt(1, QColor(30, 80, 160));
    p.setBrush(g);
    p.drawRect(screen.adjusted(5, 5, -5, -5));
    QPainterPath base;
    base.moveTo(screen.left(), screen.bottom() + 2);
    base.lineTo(screen.right(), screen.bottom() + 2);
    base.lineTo(box.right(), box.top() + box.height() * 0.82);
    base.lineTo(box.left(), box.top() + box.height() * 0.82);
    base.closeSubpath();
    p.setBrush(QColor(175, 175, 180));
    p.drawPath(base);
    p.restore();
    text(p, QRectF(screen.adjusted(5, 5, -5, -5)), QStringLiteral("Caller ID\nTest"), 10, Qt::white);
    text(p, QRectF(box.left() - 10, box.top() + box.height() * 0.84, box.width() + 20, 16), caption, 10);
    return {box.left() + 4, screen.bottom() + 6};
}

struct Device {
    QVector<QPointF> sockets;  // where the cables enter, left to right
    QPointF usb;
};

// The caller-ID device: a box with its sockets on the bottom face and a USB
// socket on the right.
Device callerIdDevice(QPainter& p, const QRectF& box, const QString& name, const QStringList& socketNames)
{
    p.save();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(70, 85, 110));
    g.setColorAt(1, QColor(30, 38, 55));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 8, 8);
    p.setBrush(QColor(60, 220, 90));
    p.drawEllipse(QRectF(box.left() + 10, box.top() + 10, 8, 8));
    p.restore();
    text(p, QRectF(box.left(), box.top() + 4, box.width(), 18), name, 12, Qt::white, Qt::AlignCenter, true);

    Device device;
    const int count = int(socketNames.size());
    const qreal step = box.width() / (count + 1);
    for (int i = 0; i < count; ++i) {
        const qreal x = box.left() + step * (i + 1);
        p.save();
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(15, 15, 15));
        p.drawRect(QRectF(x - 7, box.bottom() - 14, 14, 10));
        p.restore();
        text(p, QRectF(x - step / 2, box.bottom() - 32, step, 16), socketNames[i], 9, Qt::white);
        device.sockets << QPointF(x, box.bottom() - 4);
    }
    p.save();
    p.setBrush(QColor(200, 200, 205));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(box.right() - 4, box.center().y() - 5, 8, 10));
    p.restore();
    text(p, QRectF(box.right() - 36, box.center().y() - 20, 30, 12), QStringLiteral("USB"), 9, Qt::white);
    device.usb = QPointF(box.right() + 4, box.center().y());
    return device;
}

void usbCable(QPainter& p, QPointF from, QPointF to)
{
    cable(p, from, to, usbBlue, false);
}

// The caller-ID device with its USB cable to a laptop.
Device deviceWithComputer(QPainter& p, const QRectF& box, const QString& name, const QStringList& sockets,
                          const QRectF& laptopBox)
{
    const Device device = callerIdDevice(p, box, name, sockets);
    usbCable(p, device.usb, laptop(p, laptopBox, QStringLiteral("Bilgisayar (USB)")));
    return device;
}

QImage canvas(int width, int height, const QColor& background = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

const QString internetNote = QStringLiteral(
    "Dikkat: İnternet (ADSL) bağlantısı olan hat cihaza doğrudan bağlanmaz; ADSL splitter'ın "
    "TELEFON çıkışından bağlanır. İnternet olmayan hat doğrudan bağlanır.");

QImage twoLineDevice()
{
    QImage image = canvas(478, 322);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, 478, QStringLiteral("2 hatlı Caller ID cihazı bağlantısı"));
    const Device device = deviceWithComputer(p, QRectF(110, 48, 230, 78), QStringLiteral("CALLER ID  2 HAT"),
                                             {QStringLiteral("HAT 1"), QStringLiteral("TEL 1"),
                                              QStringLiteral("HAT 2"), QStringLiteral("TEL 2")},
                                             QRectF(380, 40, 90, 80));
    const QPointF line1 = wallSocket(p, QPointF(45, 200), QStringLiteral("1. hat\n(duvar prizi)"));
    const QPointF phone1 = telephone(p, QPointF(160, 205), QStringLiteral("Telefon 1"));
    const QPointF line2 = wallSocket(p, QPointF(275, 200), QStringLiteral("2. hat\n(duvar prizi)"));
    const QPointF phone2 = telephone(p, QPointF(385, 205), QStringLiteral("Telefon 2"));
    cable(p, line1, device.sockets[0]);
    cable(p, phone1, device.sockets[1]);
    cable(p, line2, device.sockets[2]);
    cable(p, phone2, device.sockets[3]);
    note(p, QRectF(8, 262, 462, 54), internetNote);
    return image;
}

QImage fourLineDevice()
{
    QImage image = canvas(497, 398);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, 497, QStringLiteral("4 hatlı Caller ID cihazı bağlantısı"));
    const Device device = deviceWithComputer(p, QRectF(120, 50, 250, 84), QStringLiteral("CALLER ID  4 HAT"),
                                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                              QStringLiteral("4")},
                                             QRectF(395, 44, 94, 84));
    text(p, QRectF(120, 84, 250, 14), QStringLiteral("HAT GİRİŞLERİ"), 9, QColor(190, 200, 220));

    // The wall socket of line 1 with a double adaptor: one branch to the
    // device, the other to the telephone.
    const QPointF wall = wallSocket(p, QPointF(60, 290), QStringLiteral("1. hat\n(duvar prizi)"));
    const QRectF adaptor(42, 222, 36, 26);
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(235, 235, 230));
    p.drawRoundedRect(adaptor, 4, 4);
    p.restore();
    text(p, QRectF(84, 204, 90, 16), QStringLiteral("çiftleyici"), 10, Qt::darkGray, Qt::AlignLeft);
    cable(p, wall, QPointF(60, adaptor.bottom()));
    const QPointF phone = telephone(p, QPointF(200, 292), QStringLiteral("Telefon"));
    cable(p, QPointF(adaptor.left() + 8, adaptor.top()), device.sockets[0]);
    cable(p, QPointF(adaptor.right(), adaptor.center().y()), phone, cableGrey, false);
    for (int i = 1; i < 4; ++i) {
        const QPointF end = device.sockets[i] + QPointF(0, 70 + i * 8);
        cable(p, end, device.sockets[i]);
        text(p, QRectF(end.x() - 30, end.y() + 2, 60, 14), QStringLiteral("%1. hat").arg(i + 1), 10);
    }
    text(p, QRectF(300, 250, 190, 40), QStringLiteral("2., 3. ve 4. hatlar da aynı şekilde bağlanır."),
         10, Qt::black, Qt::AlignLeft | Qt::TextWordWrap);
    note(p, QRectF(8, 340, 481, 52), internetNote);
    return image;
}

QImage singleLineDevice()
{
    QImage image = canvas(410, 320);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, 410, QStringLiteral("Tek hatlı Caller ID cihazı bağlantısı"));
    const Device device = deviceWithComputer(p, QRectF(90, 50, 170, 76), QStringLiteral("CALLER ID"),
                                             {QStringLiteral("HAT"), QStringLiteral("TEL")},
                                             QRectF(310, 44, 90, 80));
    const QPointF line = wallSocket(p, QPointF(70, 205), QStringLiteral("Hat\n(duvar prizi)"));
    const QPointF phone = telephone(p, QPointF(250, 210), QStringLiteral("Telefon"));
    cable(p, line, device.sockets[0]);
    cable(p, phone, device.sockets[1]);
    note(p, QRectF(8, 258, 394, 56), internetNote, 11);
    return image;
}

// A white plastic box seen slightly from above, as on a photograph.
void plasticBox(QPainter& p, const QRectF& front, qreal depth, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(front.left() - 6, front.bottom() - 8, front.width() + depth + 16, 22));
    QPolygonF top{front.topLeft(), front.topLeft() + QPointF(depth, -depth * 0.6),
                  front.topRight() + QPointF(depth, -depth * 0.6), front.topRight()};
    QPolygonF side{front.topRight(), front.topRight() + QPointF(depth, -depth * 0.6),
                   front.bottomRight() + QPointF(depth, -depth * 0.6), front.bottomRight()};
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour.lighter(108));
    p.drawPolygon(top);
    p.setBrush(colour.darker(118));
    p.drawPolygon(side);
    QLinearGradient g(front.topLeft(), front.bottomLeft());
    g.setColorAt(0, colour);
    g.setColorAt(1, colour.darker(112));
    p.setBrush(g);
    p.drawRoundedRect(front, 3, 3);
    p.restore();
}

void port(QPainter& p, QPointF centre, const QString& name)
{
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(centre.x() - 8, centre.y() - 6, 16, 12));
    p.restore();
    text(p, QRectF(centre.x() - 30, centre.y() + 7, 60, 12), name, 8, QColor(40, 40, 40), Qt::AlignCenter, true);
}

// Grain and a little unevenness of light, so the scene reads as a photograph.
void photographic(QImage& image)
{
    QRandomGenerator random(4012);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

QImage whatIsASplitter()
{
    QImage image = canvas(413, 340);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient desk(0, 0, 0, 170);
    desk.setColorAt(0, QColor(150, 110, 75));
    desk.setColorAt(1, QColor(196, 156, 112));
    p.fillRect(QRectF(0, 0, 413, 170), desk);
    p.setPen(QPen(QColor(130, 95, 60, 90), 1));
    for (int y = 12; y < 170; y += 17)
        p.drawLine(QPointF(0, y), QPointF(413, y + 6));

    plasticBox(p, QRectF(30, 70, 170, 70), 18, QColor(236, 236, 232));
    text(p, QRectF(30, 74, 170, 18), QStringLiteral("ADSL SPLITTER"), 12, QColor(30, 60, 140), Qt::AlignCenter, true);
    port(p, QPointF(62, 112), QStringLiteral("LINE"));
    port(p, QPointF(115, 112), QStringLiteral("MODEM"));
    port(p, QPointF(168, 112), QStringLiteral("PHONE"));

    plasticBox(p, QRectF(270, 82, 70, 58), 14, QColor(244, 242, 236));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(205, 205, 205));
    p.drawEllipse(QRectF(299, 104, 12, 12));
    p.drawLine(QPointF(301, 110), QPointF(309, 110));

    text(p, QRectF(10, 146, 220, 20), QStringLiteral("ADSL splitter"), 12, Qt::white, Qt::AlignCenter, true);
    text(p, QRectF(240, 146, 140, 20), QStringLiteral("Bağlantı kutusu"), 12, Qt::white, Qt::AlignCenter, true);
    text(p, QRectF(0, 6, 413, 24), QStringLiteral("ADSL splitter nedir ?"), 16, Qt::white, Qt::AlignCenter, true);
    p.end();
    photographic(image);

    QPainter t(&image);
    t.setRenderHint(QPainter::Antialiasing);
    t.fillRect(QRectF(0, 170, 413, 170), QColor(250, 250, 245));
    const QString explanation = QStringLiteral(
        "• ADSL splitter, ADSL modem ile birlikte verilen elektronik bir cihazdır.\n"
        "• İnternet sinyallerini süzer; bu sinyaller caller ID cihazına ve telefona ulaşmaz.\n"
        "• Bağlantı kutusu hattı yalnızca çoğaltır; splitter'ın yerini tutmaz.\n"
        "• Santral varsa önce splitter bağlanır; santral, splitter'ın TELEFON (PHONE) çıkışına takılır.");
    text(t, QRectF(10, 176, 393, 158), explanation, 12, QColor(30, 30, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    return image;
}

QImage connectingTheInternetLine()
{
    QImage image = canvas(572, 387, QColor(248, 248, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    title(p, 572, QStringLiteral("İnternet hattı cihaza nasıl bağlanır ?  (ADSL hattı)"));

    const QPointF wall = wallSocket(p, QPointF(60, 150), QStringLiteral("Türk Telekom\ngelen hat"));
    plasticBox(p, QRectF(170, 112, 190, 70), 16, QColor(236, 236, 232));
    // The name keeps to the left, clear of the modem cable going up.
    text(p, QRectF(174, 114, 80, 28), QStringLiteral("ADSL SPLITTER"), 11, QColor(30, 60, 140),
         Qt::AlignLeft | Qt::TextWordWrap, true);
    const QPointF line(205, 154), modem(265, 154), phone(325, 154);
    port(p, line, QStringLiteral("LINE"));
    port(p, modem, QStringLiteral("MODEM"));
    port(p, phone, QStringLiteral("PHONE"));

    // the ADSL modem, top right
    const QRectF modemBox(410, 50, 130, 44);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(45, 45, 50));
    p.drawRoundedRect(modemBox, 6, 6);
    p.setPen(QPen(QColor(45, 45, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(425, 50), QPointF(418, 22));
    p.drawLine(QPointF(525, 50), QPointF(532, 22));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i < 4 ? QColor(80, 230, 100) : QColor(250, 170, 40));
        p.drawEllipse(QRectF(430 + i * 14, 78, 6, 6));
    }
    p.restore();
    text(p, QRectF(modemBox.left(), modemBox.top() + 4, modemBox.width(), 16), QStringLiteral("ADSL MODEM"), 11, Qt::white, Qt::AlignCenter, true);

    const Device device = callerIdDevice(p, QRectF(390, 196, 150, 70), QStringLiteral("CALLER ID"),
                                         {QStringLiteral("HAT"), QStringLiteral("TEL")});
    const QPointF handset = telephone(p, QPointF(500, 322), QStringLiteral("Telefon"));
    cable(p, handset, device.sockets[1]);
    // Each cable ends in its plug on the splitter's front.
    curvedCable(p, QPointF(wall.x() + 20, wall.y() + 20), QPointF(130, 150), QPointF(160, 154), line);
    curvedCable(p, modem, QPointF(265, 40), QPointF(370, 72), QPointF(modemBox.left(), 72));
    curvedCable(p, phone, QPointF(325, 330), QPointF(device.sockets[0].x(), 330), device.sockets[0]);
    for (const QPointF& plug : {line, modem, phone})
        plugOn(p, plug);

    text(p, QRectF(84, 128, 90, 16), QStringLiteral("hat girişi"), 10, Qt::darkGray);
    text(p, QRectF(300, 44, 100, 16), QStringLiteral("modeme"), 10, Qt::darkGray);
    text(p, QRectF(220, 200, 98, 16), QStringLiteral("cihaz girişine"), 10, Qt::darkGray, Qt::AlignRight);

    note(p, QRectF(10, 236, 300, 64),
         QStringLiteral("Splitter zorunludur ve her şeyden önce bağlanmalıdır. Caller ID cihazı, "
                        "splitter'ın TELEFON (PHONE) çıkışına bağlanır."),
         12);
    note(p, QRectF(10, 308, 300, 64),
         QStringLiteral("Telefon çıkışı olan modemlerde, splitter yerine modemin telefon çıkışı kullanılabilir."),
         12);
    return image;
}

QImage programIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 40, 100), 2));
    p.setBrush(QColor(40, 90, 190));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    telephone(p, QPointF(32, 30), QString());
    text(p, QRectF(0, 42, 64, 20), QStringLiteral("ID"), 16, Qt::white, Qt::AlignCenter, true);
    return image;
}

bool writeJpeg(const QImage& picture, const QString& path)
{
    const std::optional<QByteArray> bytes = jpeg::encode(picture, 90);
    QFile file(path);
    return bytes && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-callerid-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = twoLineDevice().save(out.filePath("form2.bmp"), "BMP");
    ok = fourLineDevice()
             .convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither)
             .save(out.filePath("form3.bmp"), "BMP") && ok;
    ok = singleLineDevice().save(out.filePath("form6.bmp"), "BMP") && ok;
    ok = writeJpeg(whatIsASplitter(), out.filePath("splnedir.jpg")) && ok;
    ok = writeJpeg(connectingTheInternetLine(), out.filePath("adslbag.jpg")) && ok;
    ok = programIcon().save(out.filePath("test-icon.png"), "PNG") && ok;
    if (!ok)
        std::fprintf(stderr, "make-callerid-pictures: could not write every picture\n");
    return ok ? 0 : 1;
}
