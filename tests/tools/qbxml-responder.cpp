// qbxml-responder: stands in for QuickBooks behind the program's request
// processor, for tests and demonstrations.
//
//   qbxml-responder --listen NAME|PATH --fixtures DIR [--log FILE] [--calls FILE]
//                   [--fail STEP=TEXT]... [--silent STEP] [--late MS]
//
// Offers the versions in DIR/versions.txt (one a line; none when the file is
// missing). Answers a request whose QBXMLMsgsRq holds the element X (for
// example CustomerQueryRq) with DIR/X.xml byte for byte, else with a
// response of statusCode 1 "no matching object". --log appends each request
// text and a line break to FILE. --fail makes a step fail with TEXT as the
// error description: STEP is open, begin, request, versions, end or close.
// --silent makes the responder stop answering on a connection once that step
// comes (a QuickBooks that hangs). --late makes every answer go MS
// milliseconds after its call (a slow QuickBooks). --calls appends the verb of
// each call, one a line, to FILE.
// Prints "listening" on standard output once it accepts connections.

#include "data/QBXMLRPLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cstdio>

namespace {
// The SDK's number for a refused call.
constexpr int32_t kStepFailed = int32_t(0x80040408u);

struct Options {
    QString listen;
    QString fixtures;
    QString log;
    QHash<QString, QString> fail;
    QString silent;
    QString calls;
    int lateMs = 0;
};

// The element inside QBXMLMsgsRq and its requestID.
struct RequestKind {
    QString element;
    QString requestID;
};

RequestKind kindOf(const QString& request)
{
    // qbXML's DOCTYPE names a public identifier without a system one, which
    // XML readers refuse; the request is read without it.
    QString text = request;
    text.remove(QRegularExpression(QStringLiteral("<!DOCTYPE[^>]*>")));
    QXmlStreamReader xml(text);
    int depth = 0;
    bool inMsgs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (inMsgs)
                return {xml.name().toString(), xml.attributes().value(QStringLiteral("requestID")).toString()};
            if (xml.name() == QLatin1String("QBXMLMsgsRq"))
                inMsgs = true;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return {};
}

QString noMatch(const RequestKind& kind)
{
    QString rs = kind.element;
    if (rs.endsWith(QLatin1String("Rq")))
        rs.chop(2);
    rs += QStringLiteral("Rs");
    return QStringLiteral("<?xml version=\"1.0\" ?>\n<QBXML>\n<QBXMLMsgsRs>\n<") + rs + QStringLiteral(" requestID=\"") +
           kind.requestID.toHtmlEscaped() +
           QStringLiteral("\" statusCode=\"1\" statusSeverity=\"Info\" statusMessage=\"A query request did not find "
                          "a matching object in QuickBooks\" />\n</QBXMLMsgsRs>\n</QBXML>\n");
}

class Responder : public QObject {
public:
    explicit Responder(Options o) : m_o(std::move(o)) { }

    bool listen()
    {
        if (!m_o.listen.startsWith(QLatin1Char('/')))
            QLocalServer::removeServer(m_o.listen);
        else
            QFile::remove(m_o.listen);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server.listen(m_o.listen)) {
            fprintf(stderr, "qbxml-responder: cannot listen at %s: %s\n", qPrintable(m_o.listen),
                    qPrintable(m_server.errorString()));
            return false;
        }
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QLocalSocket::readyRead, this, [this, s] { serve(s); });
                connect(s, &QLocalSocket::disconnected, this, [this, s] {
                    m_silenced.remove(s);
                    m_buffers.remove(s);
                    m_sessions.remove(s);
                });
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        return true;
    }

private:
    void serve(QLocalSocket* s)
    {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        for (;;) {
            if (buf.size() < 4)
                return;
            const quint32 size = qFromBigEndian<quint32>(buf.constData());
            if (qint64(size) > QBXMLRPLib::Wire::kMaxFrame) {
                s->abort();
                return;
            }
            if (buf.size() < qsizetype(4 + size))
                return;
            const QString payload = QString::fromUtf8(buf.mid(4, size));
            buf.remove(0, 4 + size);
            const QString reply = answer(s, payload);
            if (m_silenced.contains(s))
                continue;
            const QByteArray frame = QBXMLRPLib::Wire::Frame(reply);
            if (m_o.lateMs > 0)
                QTimer::singleShot(m_o.lateMs, s, [s, frame] { s->write(frame); });
            else
                s->write(frame);
        }
    }

    QString answer(QLocalSocket* s, const QString& payload)
    {
        using namespace QBXMLRPLib::Wire;
        const QStringList call = SplitCall(payload, 3);
        const QString verb = call.value(0);
        const QString step = verb.toLower();
        append(m_o.calls, verb);
        if (step == m_o.silent)
            m_silenced.insert(s);
        if (step == QLatin1String("request")) {
            const QStringList req = SplitCall(payload, 3);
            logRequest(req.value(2));
        }
        if (m_o.fail.contains(step))
            return Err(kStepFailed, m_o.fail.value(step));
        Session& session = m_sessions[s];
        if (verb == QLatin1String("OPEN")) {
            session.open = true;
            return Ok();
        }
        if (verb == QLatin1String("BEGIN")) {
            if (!session.open)
                return Err(kStepFailed, QStringLiteral("OpenConnection has not been called."));
            session.ticket = QStringLiteral("{ticket-%1}").arg(++m_nTickets);
            return Ok(session.ticket);
        }
        if (verb == QLatin1String("CLOSE")) {
            session = {};
            return Ok();
        }
        if (session.ticket.isEmpty() || call.value(1) != session.ticket)
            return Err(kStepFailed, QStringLiteral("The ticket parameter is invalid."));
        if (verb == QLatin1String("VERSIONS"))
            return Ok(versions());
        if (verb == QLatin1String("END")) {
            session.ticket.clear();
            return Ok();
        }
        if (verb == QLatin1String("REQUEST")) {
            const RequestKind kind = kindOf(call.value(2));
            QFile f(QDir(m_o.fixtures).filePath(kind.element + QStringLiteral(".xml")));
            if (!kind.element.isEmpty() && f.open(QIODevice::ReadOnly))
                return Ok(QString::fromUtf8(f.readAll()));
            return Ok(noMatch(kind));
        }
        return Err(kStepFailed, QStringLiteral("Unknown call ") + verb);
    }

    QString versions() const
    {
        QFile f(QDir(m_o.fixtures).filePath(QStringLiteral("versions.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                out.append(line.trimmed());
        return out.join(QLatin1Char('\n'));
    }

    void logRequest(const QString& text) { append(m_o.log, text); }

    static void append(const QString& file, const QString& text)
    {
        if (file.isEmpty())
            return;
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(text.toUtf8() + '\n');
    }

    struct Session {
        bool open = false;
        QString ticket;
    };
    Options m_o;
    QLocalServer m_server;
    QHash<QLocalSocket*, QByteArray> m_buffers;
    QHash<QLocalSocket*, Session> m_sessions;
    QSet<QLocalSocket*> m_silenced;
    int m_nTickets = 0;
};

int usage()
{
    fprintf(stderr, "usage: qbxml-responder --listen NAME|PATH --fixtures DIR [--log FILE] [--calls FILE] "
                    "[--fail STEP=TEXT]... [--silent STEP] [--late MS]\n");
    return 2;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (i + 1 >= args.size())
            return usage();
        const QString v = args.at(++i);
        if (a == QLatin1String("--listen"))
            o.listen = v;
        else if (a == QLatin1String("--fixtures"))
            o.fixtures = v;
        else if (a == QLatin1String("--log"))
            o.log = v;
        else if (a == QLatin1String("--calls"))
            o.calls = v;
        else if (a == QLatin1String("--late") && v.toInt() > 0)
            o.lateMs = v.toInt();
        else if (a == QLatin1String("--silent"))
            o.silent = v.toLower();
        else if (a == QLatin1String("--fail") && v.contains(QLatin1Char('=')))
            o.fail.insert(v.section(QLatin1Char('='), 0, 0).toLower(), v.section(QLatin1Char('='), 1));
        else
            return usage();
    }
    if (o.listen.isEmpty() || o.fixtures.isEmpty())
        return usage();
    Responder r(o);
    if (!r.listen())
        return 1;
    printf("listening\n");
    fflush(stdout);
    return app.exec();
}
