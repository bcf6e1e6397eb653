/*
 * Draws module rows as grayscale images and gets reference results from external programs run as
 * child processes. Both decode functions write their images as PNG files to a temporary directory,
 * run a reader over them, and put each result back at the index of its image, so the output is as
 * long as the input. The zint helpers work on text instead: one collects the dump, the others
 * bring module rows into the same hex form so that the two can be compared as strings.
 */
#include "SymbolOracle.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>

#include <map>

namespace barpainttest {

QImage renderGrid(const std::vector<std::string> &rows, int scale, int rowHeight, int quiet)
{
    // The longest row sets the width; shorter rows stay light on the right.
    size_t width = 0;
    for (const std::string &r : rows) width = std::max(width, r.size());
    const int w = int(width + 2 * size_t(quiet)) * scale;
    const int h = (int(rows.size()) * rowHeight + 2 * quiet) * scale;
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(255);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] != '1') continue;
            // The quiet zone counts in modules, not rows. With quiet 2, rowHeight 3 and scale 2,
            // row 1, column 4 starts at x = 12, y = 10 and covers 2 by 6 pixels.
            const int x0 = (quiet + int(c)) * scale, y0 = (quiet + int(r) * rowHeight) * scale;
            for (int y = y0; y < y0 + rowHeight * scale; ++y) {
                uchar *line = img.scanLine(y);
                for (int x = x0; x < x0 + scale; ++x) line[x] = 0;
            }
        }
    return img;
}

QImage rotate90(const QImage &image) { return image.transformed(QTransform().rotate(-90)); }

namespace {

// The directory and its files vanish with this object, so it must outlive both the reader run and
// the reading of any files written beside the images. paths[i] belongs to images[i].
struct ImageFiles {
    QTemporaryDir dir;
    QStringList paths;
    explicit ImageFiles(const std::vector<QImage> &images)
    {
        for (size_t i = 0; i < images.size(); ++i) {
            const QString p = dir.filePath(QStringLiteral("s%1.png").arg(i, 5, 10, QLatin1Char('0')));
            images[i].save(p);
            paths << p;
        }
    }
};

QByteArray run(const QString &program, const QStringList &args)
{
    QProcess proc;
    proc.start(program, args);
    proc.waitForFinished(600000);
    return proc.readAllStandardOutput();
}

} // namespace

std::vector<std::optional<Bytes>> zxingDecode(const std::vector<QImage> &images, const char *format)
{
    std::vector<std::optional<Bytes>> out(images.size());
    if (images.empty()) return out;
    ImageFiles files(images);
    // The reader's output names files, so this leads from a path back to the image's slot.
    std::map<QString, size_t> index;
    for (int i = 0; i < files.paths.size(); ++i) index[files.paths[i]] = size_t(i);
    // Batches keep the command line short.
    for (int from = 0; from < files.paths.size(); from += 200) {
        QStringList args{QStringLiteral("-format"), QString::fromLatin1(format)};
        args += files.paths.mid(from, 200);
        const QList<QByteArray> lines = run(QStringLiteral("ZXingReader"), args).split('\n');
        // With a single file the reader prints no "File:" line.
        std::optional<size_t> current;
        // Two format arguments plus one path make three, as in the second batch of 201 images.
        if (args.size() == 3) current = index[args[2]];
        for (const QByteArray &line : lines) {
            if (line.startsWith("File:")) {
                const auto it = index.find(QString::fromUtf8(line.mid(5).trimmed()));
                // An unknown path clears the slot, so the byte lines after it are not credited to
                // the previous image.
                current = it == index.end() ? std::nullopt : std::optional<size_t>(it->second);
            } else if (line.startsWith("Bytes:") && current && !out[*current]) {
                // Only the first symbol reported for an image is kept. "Bytes: 41 42" gives {0x41,
                // 0x42}.
                Bytes b;
                for (const QByteArray &hex : line.mid(6).simplified().split(' '))
                    if (!hex.isEmpty()) b.push_back(uint8_t(hex.toUInt(nullptr, 16)));
                out[*current] = b;
            }
        }
    }
    return out;
}

std::vector<std::optional<Bytes>> dmtxDecode(const std::vector<QImage> &images)
{
    std::vector<std::optional<Bytes>> out(images.size());
    if (images.empty()) return out;
    ImageFiles files(images);
    // dmtxread prints the data without a separator: one run per image, in parallel, each
    // into its own file.
    const QString script = QStringLiteral(
        "for f in \"$@\"; do printf '%s\\0' \"$f\"; done | "
        "xargs -0 -P 8 -n 1 sh -c 'dmtxread -N1 -m 20000 \"$0\" > \"$0.out\"; echo $? > \"$0.rc\"'");
    // The word after the script becomes $0, so the paths start at $1 and "$@" covers them all.
    QStringList args{QStringLiteral("-c"), script, QStringLiteral("sh")};
    args += files.paths;
    run(QStringLiteral("sh"), args);
    for (size_t i = 0; i < images.size(); ++i) {
        QFile rc(files.paths[int(i)] + QStringLiteral(".rc")), data(files.paths[int(i)] + QStringLiteral(".out"));
        // echo ends the exit code with a newline, hence the trim. Any code but 0 leaves the entry
        // nullopt.
        if (!rc.open(QIODevice::ReadOnly) || rc.readAll().trimmed() != "0") continue;
        if (!data.open(QIODevice::ReadOnly)) continue;
        const QByteArray d = data.readAll();
        out[i] = Bytes(d.begin(), d.end());
    }
    return out;
}

std::vector<std::string> zintDump(const std::vector<std::string> &args)
{
    QStringList a{QStringLiteral("--dump")};
    for (const std::string &s : args) a << QString::fromStdString(s);
    QProcess proc;
    proc.start(QStringLiteral("zint"), a);
    proc.waitForFinished(60000);
    std::vector<std::string> rows;
    if (proc.exitCode() != 0) return rows;
    for (const QByteArray &line : proc.readAllStandardOutput().split('\n')) {
        const QByteArray t = line.trimmed();
        if (!t.isEmpty()) rows.push_back(t.toStdString());
    }
    return rows;
}

std::string zintHex(const std::string &row)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < row.size(); i += 4) {
        int v = 0;
        // Positions past the end count as light: "10110" gives B, then 1000 = 8, so "B8".
        for (size_t k = 0; k < 4; ++k) v = v * 2 + (i + k < row.size() && row[i + k] == '1');
        if (i && i % 8 == 0) out += ' ';
        out += kHex[v];
    }
    return out;
}

std::vector<std::string> zintHex(const std::vector<std::string> &rows)
{
    std::vector<std::string> out;
    for (const std::string &r : rows) out.push_back(zintHex(r));
    return out;
}

std::string expandElements(const std::vector<uint8_t> &widths)
{
    std::string s;
    bool bar = true;
    for (uint8_t w : widths) {
        // Widths {2, 1, 3} give "110111". A zero width adds nothing but still switches the colour.
        s.append(w, bar ? '1' : '0');
        bar = !bar;
    }
    return s;
}

Bytes toBytes(const std::string &s) { return Bytes(s.begin(), s.end()); }

std::string printable(const Bytes &b)
{
    std::string s;
    char buf[8];
    for (uint8_t c : b) {
        // The backslash is escaped too, so a literal one can't be mistaken for the start of an
        // escape: byte 0x5C prints as \x5C.
        if (c >= 0x20 && c < 0x7F && c != '\\') s += char(c);
        else {
            snprintf(buf, sizeof buf, "\\x%02X", c);
            s += buf;
        }
    }
    return s;
}

} // namespace barpainttest
