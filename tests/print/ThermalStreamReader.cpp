/*
 * Turns a thermal printer's command stream into a list of the rectangles its drawing commands
 * cover, without rendering the label. The EPL2 and KRX readers walk commands already split by
 * their parsers, while the ZPL reader splits the text itself. Each keeps a map from graphic name
 * to the black area of the downloaded picture, which a placement command looks up and moves to its
 * position. A barcode's length is computed from its character count and narrow bar width. A
 * refused command sets the error and ends the reading, and the boxes found before it stay in the
 * result.
 */
#include "ThermalStreamReader.h"

#include "EplTestSupport.h"
#include "KrxTestSupport.h"
#include "ZplTestSupport.h"

#include <QMap>
#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

namespace thermaltest {
namespace {

// Where a picture is black (dark), relative to its top-left corner.
QRect InkOf(const QImage& image)
{
    // Starts null, and united() with a null rectangle gives the other one, so the first dark pixel
    // sets the box and later ones widen it. A picture with no dark pixel, or one that failed to
    // decode, gives a null rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

QRect PcxInk(const QByteArray& pcx) { return InkOf(DecodePcx(pcx)); }

// A symbol L dots long and H high whose own top-left corner is at (x, y),
// turned clockwise by quarter turns about that corner (EPL2 and KRX).
QRect TurnedAboutOrigin(int x, int y, int L, int H, int turns)
{
    // Masking with 3 keeps the count in 0..3, so 4 acts as 0 and -1 as 3. With y growing
    // downwards, a clockwise quarter turn sends the length down and the height left: (100, 50)
    // with L 200 and H 40 becomes x 60, y 50, 40 wide and 200 high.
    switch (turns & 3) {
    case 1: return QRect(x - H, y, H, L);
    case 2: return QRect(x - L, y - H, L, H);
    case 3: return QRect(x, y - L, H, L);
    default: return QRect(x, y, L, H);
    }
}

// Splits "a,b,"c,d",e" at commas outside quotes.
QStringList Args(const QString& s)
{
    // Quotes and backslashes stay in the pieces, so callers strip them with Unquote or DataLength.
    // An empty input still gives one empty piece.
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // An escaped quote must not end the quoted text, or a comma after it would split the data.
        if (c == QLatin1Char('\\') && quoted && i + 1 < s.size()) {
            cur += c;
            cur += s[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            cur += c;
        } else if (c == QLatin1Char(',') && !quoted) {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur.trimmed();
    return out;
}

QString Unquote(const QString& s)
{
    return s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')) ? s.mid(1, s.size() - 2) : s;
}

int DataLength(const QString& quoted)
{
    // An escape pair in the stream is one character in the symbol, and the bar length depends on
    // the symbol: "AB\"CD" counts 5, not 6.
    QString d = Unquote(quoted);
    d.replace(QStringLiteral("\\\\"), QStringLiteral("\\")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return int(d.size());
}

}

QRect StreamBoxes::United() const
{
    QRect r;
    for (const PlacedBox& b : boxes)
        r = r.united(b.box);
    return r;
}

// Start, data and check characters take 11 modules each and the stop pattern 13, hence the extra
// 2. Five characters give (5 + 3) * 11 + 2 = 90.
int Code128BModules(int nChars) { return (nChars + 3) * 11 + 2; }

StreamBoxes ReadEpl2(const QByteArray& stream)
{
    StreamBoxes out;
    QList<epltest::Cmd> cmds;
    if (!epltest::Parse(stream, cmds, &out.error))
        return out;
    // Keyed by the name without its quotes, for GM and GG alike. It fills as the stream is read,
    // so a GM has to come before the GG that places it.
    QMap<QString, QRect> graphics;
    // Setup commands that add no box. They are matched by prefix, because EPL2 writes the
    // arguments straight after the command letters, and only once the drawing commands have been
    // tried.
    static const QStringList setup = {"N", "Q", "q", "GK", "JF", "ZB", "ZT", "S", "D", "P", "O", "R", "I", "M", "JB", "US", "UN"};
    for (const epltest::Cmd& c : cmds) {
        const QString& l = c.line;
        if (l.isEmpty())
            continue;
        if (l.startsWith(QLatin1String("GM\""))) {
            graphics[l.section(QLatin1Char('"'), 1, 1)] = PcxInk(c.data);
        } else if (l.startsWith(QLatin1String("GG"))) {
            const QStringList a = Args(l.mid(2));
            // Ink may start inside the picture, and that offset is kept: ink at (5, 5) in a
            // picture placed at (100, 200) lands at (105, 205).
            const QRect ink = graphics.value(Unquote(a.value(2)));
            out.boxes << PlacedBox{"GG", ink.translated(a.value(0).toInt(), a.value(1).toInt())};
        } else if (l.startsWith(QLatin1String("LO"))) {
            const QStringList a = Args(l.mid(2));
            out.boxes << PlacedBox{"LO", QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt())};
        } else if (l.startsWith(QLatin1Char('X'))) {
            const QStringList a = Args(l.mid(1));
            // X gives two opposite corners, and a QRect made from two points includes the second.
            // Taking 1 off makes 10,10,2,110,60 a box 100 wide and 50 high.
            out.boxes << PlacedBox{"X", QRect(QPoint(a[0].toInt(), a[1].toInt()), QPoint(a[3].toInt() - 1, a[4].toInt() - 1))};
        } else if (l.startsWith(QLatin1Char('B'))) {
            // Bx,y,rotation,type,narrow,wide,height,human,"data"
            const QStringList a = Args(l.mid(1));
            if (a.value(3) != QLatin1String("1")) {
                out.error = QStringLiteral("not a Code 128 barcode: ") + l;
                return out;
            }
            const int turns = a[2].toInt();
            // The narrow bar in dots scales the modules: 5 characters at 2 dots are 90 * 2 = 180
            // dots long.
            const int L = Code128BModules(DataLength(a.value(8))) * a[4].toInt();
            out.boxes << PlacedBox{"B", TurnedAboutOrigin(a[0].toInt(), a[1].toInt(), L, a[6].toInt(), turns), turns};
        } else if (l.startsWith(QLatin1Char('b'))) {
            // bx,y,P,width,height,...: the area the printer fits the symbol into
            const QStringList a = Args(l.mid(1));
            if (a.value(2) != QLatin1String("P")) {
                out.error = QStringLiteral("not a PDF417 symbol: ") + l;
                return out;
            }
            out.boxes << PlacedBox{"b", QRect(a[0].toInt(), a[1].toInt(), a[3].toInt(), a[4].toInt())};
        } else {
            bool known = false;
            for (const QString& s : setup)
                known = known || l.startsWith(s);
            if (!known) {
                out.error = QStringLiteral("unknown command: ") + l;
                return out;
            }
        }
    }
    return out;
}

StreamBoxes ReadKrx(const QByteArray& stream)
{
    StreamBoxes out;
    QList<krxtest::Cmd> cmds;
    if (!krxtest::Parse(stream, cmds, &out.error))
        return out;
    QMap<QString, QRect> graphics;
    // Compared as whole words, unlike the EPL2 list, since a space separates a KRX command from
    // its arguments.
    static const QStringList setup = {"SIZE", "DENSITY", "SPEED", "DIRECTION", "KILL", "CLS", "EOP", "PRINT", "GAP", "REFERENCE"};
    for (const krxtest::Cmd& c : cmds) {
        const QString l = c.line.trimmed();
        // A command without arguments, such as CLS, has no space: the whole line is then the word
        // and the argument list stays empty.
        const int sp = int(l.indexOf(QLatin1Char(' ')));
        const QString word = sp < 0 ? l : l.left(sp);
        const QStringList a = sp < 0 ? QStringList() : Args(l.mid(sp + 1));
        if (l.isEmpty())
            continue;
        if (word == QLatin1String("DOWNLOAD")) {
            graphics[Unquote(a.value(0))] = PcxInk(c.data);
        } else if (word == QLatin1String("PUTPCX")) {
            out.boxes << PlacedBox{word, graphics.value(Unquote(a.value(2))).translated(a[0].toInt(), a[1].toInt())};
        } else if (word == QLatin1String("BAR")) {
            out.boxes << PlacedBox{word, QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt())};
        } else if (word == QLatin1String("BOX")) {
            out.boxes << PlacedBox{word, QRect(QPoint(a[0].toInt(), a[1].toInt()), QPoint(a[2].toInt() - 1, a[3].toInt() - 1))};
        } else if (word == QLatin1String("DEVEZOR")) {
            // x,y,"type",height,human,rotation,narrow,wide,"data"
            if (a.value(2) != QLatin1String("\"128\"")) {
                out.error = QStringLiteral("not a Code 128 barcode: ") + l;
                return out;
            }
            // Rotation comes in degrees here but in quarter turns in EPL2, so 270 becomes 3.
            const int turns = a[5].toInt() / 90;
            const int L = Code128BModules(DataLength(a.value(8))) * a[6].toInt();
            out.boxes << PlacedBox{word, TurnedAboutOrigin(a[0].toInt(), a[1].toInt(), L, a[3].toInt(), turns), turns};
        } else if (word == QLatin1String("PDF417")) {
            // x,y,width,height,rotation,...: the area the printer fits the symbol
            // into, turned clockwise about (x, y)
            const int turns = a.value(4).toInt() / 90;
            out.boxes << PlacedBox{word,
                                   TurnedAboutOrigin(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt(), turns),
                                   turns};
        } else if (!setup.contains(word)) {
            out.error = QStringLiteral("unknown command: ") + l;
            return out;
        }
    }
    return out;
}

StreamBoxes ReadZpl(const QByteArray& stream)
{
    StreamBoxes out;
    // Commands start at ^ or ~; a field's state lasts to ^FS.
    static const QRegularExpression cmdRe(QStringLiteral("([\\^~])([A-Z@][A-Z0-9@]?)([^\\^~]*)"));
    QMap<QString, QRect> graphics;
    // Downloads are gathered in a pass of their own before the commands are walked, so ^XG finds a
    // graphic wherever its ~DG stands in the stream.
    for (const zpltest::Graphic& g : zpltest::ReadGraphics(QString::fromLatin1(stream).split(QStringLiteral("\r\n")))) {
        if (!g.error.isEmpty()) {
            out.error = g.name + QStringLiteral(": ") + g.error;
            return out;
        }
        graphics[g.name] = InkOf(g.image);
    }
    QPoint origin;
    // fw, by and byHeight hold across fields until a command changes them, starting from ZPL's
    // defaults of a 2-dot module and a 10-dot height. The barcode and its data are emptied at ^FS.
    int fw = 0, by = 2, byHeight = 10, pendingTurns = -1;
    QString fd;
    QString barcode;
    QStringList barArgs;
    QString graphic;
    const QString all = QString::fromLatin1(stream);
    for (auto it = cmdRe.globalMatch(all); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2);
        QString rest = m.captured(3);
        if (m.captured(1) == QLatin1String("~")) {
            continue;   // ~DG downloads are read above
        }
        rest = rest.trimmed();
        const QStringList a = rest.split(QLatin1Char(','));
        if (name == QLatin1String("FW")) {
            // The letter's place in NRIB is its number of clockwise quarter turns: N 0, R 1, I 2,
            // B 3.
            fw = QStringLiteral("NRIB").indexOf(rest.left(1));
        } else if (name == QLatin1String("FO")) {
            origin = QPoint(a.value(0).toInt(), a.value(1).toInt());
        } else if (name == QLatin1String("BY")) {
            by = a.value(0).toInt();
            // An omitted height keeps the earlier one: ^BY3 changes just the module width,
            // ^BY3,,50 the height as well.
            if (!a.value(2).isEmpty())
                byHeight = a.value(2).toInt();
        } else if (name == QLatin1String("GB")) {
            // A box is at least as wide and high as its border is thick, so ^GB200,0,3 is a rule
            // 200 wide and 3 high.
            const int t = std::max(1, a.value(2).toInt());
            const int w = std::max(t, a.value(0).toInt()), h = std::max(t, a.value(1).toInt());
            out.boxes << PlacedBox{"^GB", QRect(origin, QSize(w, h))};
        } else if (name == QLatin1String("XG")) {
            graphic = a.value(0);
            out.boxes << PlacedBox{"^XG", graphics.value(graphic).translated(origin)};
        } else if (name == QLatin1String("BC")) {
            // The data follows in ^FD, so the length is not known yet; the settings wait here for
            // ^FS.
            barcode = name;
            barArgs = a;
            // ^BCo: its own turn, or ^FW's when left out
            pendingTurns = a.value(0).isEmpty() ? fw : int(QStringLiteral("NRIB").indexOf(a.value(0)));
        } else if (name.startsWith(QLatin1Char('B')) && name != QLatin1String("BY")) {
            out.error = QStringLiteral("not a Code 128 barcode: ^") + name + rest;
            return out;
        } else if (name == QLatin1String("FD")) {
            // Taken untrimmed, because spaces at either end are characters of the barcode and add
            // to its length.
            fd = m.captured(3);
        } else if (name == QLatin1String("FS")) {
            if (!barcode.isEmpty()) {
                // ^FD>:data: subset B chosen by the start code ">:"
                QString d = fd;
                if (d.startsWith(QLatin1String(">:")))
                    d = d.mid(2);
                // ^BCR,40 with 4 characters at 2 dots a module gives h 40 and L (7 * 11 + 2) * 2 =
                // 158; the odd turn then swaps them to 40 wide and 158 high.
                const int h = barArgs.value(1).isEmpty() ? byHeight : barArgs.value(1).toInt();
                const int L = Code128BModules(int(d.size())) * by;
                // ^FO is the top-left corner of the turned field, whatever its turn.
                const QSize s = (pendingTurns % 2) ? QSize(h, L) : QSize(L, h);
                out.boxes << PlacedBox{"^BC", QRect(origin, s), pendingTurns};
            }
            barcode.clear();
            fd.clear();
        }
    }
    return out;
}

}
