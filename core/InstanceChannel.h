#pragma once
// The single-instance channel. The first start listens on a local socket named for the data
// folder, in a folder only the user can enter ($XDG_RUNTIME_DIR, else a 0700 folder of ours in
// the temporary folder, else one in the data folder, each checked for owner and mode); a later start connects, checks that
// the listener runs as the same user, sends its command text and waits for the
// acknowledgement. The listener takes commands only from peers of its own user. The running instance queues every command it receives and hands them to
// its handler one at a time, only while it is ready: a command that arrives during start-up
// or while another runs waits its turn; none is dropped or nested.

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class QLocalServer;
class QTimer;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The application and topic of the hand-off, as the receiving side names them.
    static constexpr const char* kApplication = "Pellucor Veltrane";
    static constexpr const char* kTopic = "PrevInst";
    static constexpr const char* kItem = "txtDDE";

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket path for this user and data folder; empty when no private folder is usable
    // (the reason then goes to *why).
    static QString ServerName(QString* why = nullptr);
    static QString ServerNameFor(const QString& sDataFolder, QString* why = nullptr);
    // The socket's file name in the channel folder for a data folder.
    static QString SocketFileName(const QString& sDataFolder);
    // The folder of the user's channels: $XDG_RUNTIME_DIR when it is private, else
    // <temp>/veltrane-run-<uid> (made 0700 when missing), else, when another user holds that
    // name, <data folder>/.veltrane-run (made 0700 when missing; the data folder given, or the
    // program's). Empty when none is a directory of this user that nobody else may enter.
    static QString ChannelFolder(QString* why = nullptr, const QString& sDataFolder = QString());
    // What the user is told when there is no channel folder (why: ChannelFolder's reason).
    static QString NoChannelText(const QString& sWhy);
    // True when path is a real directory (not a link) owned by this user with no access for
    // group or others.
    static bool IsPrivateFolder(const QString& path, QString* why = nullptr);
    // True when the process at the other end of a connected local socket runs as this user.
    static bool PeerIsSameUser(qintptr socketDescriptor);
    // True when another instance of this user answers on the channel.
    static bool IsAnotherInstanceRunning(const QString& name = ServerName());
    // Sends a command text to the running instance and waits for its acknowledgement
    // (at most timeoutMs for each answer). True when the running instance took it. Nothing is
    // sent to a listener of another user. With result, the call then waits for as long as the
    // running instance keeps the connection until the command has run, and *result gets the
    // status its handler gave (left empty when the instance ended first). *notTaken is set when
    // the instance was gone or closed the connection before it took the command: the command
    // was not run and the caller may run it itself. *refusal gets the running instance's reason
    // when it gave the command up unrun, or what a command that failed said of its failure
    // (*result is then its failure status).
    static bool SendCommand(const QString& sCommand, int timeoutMs = 1500, const QString& name = ServerName(),
                            std::optional<int>* result = nullptr, bool* notTaken = nullptr,
                            QString* refusal = nullptr);

    // Starts listening; a socket left behind by a crashed instance (or one of a listener of
    // another user) is replaced.
    bool Listen(const QString& name = ServerName());
    void Close();
    // For an instance about to end: stops listening, takes the commands already sent on the
    // connections it accepted (at most waitMs for each) and runs every queued command.
    void Finish(int waitMs = 1500);
    bool IsListening() const;

    // Runs one command; returns when it is done.
    using Handler = std::function<void(const QString&)>;
    void SetHandler(Handler handler);
    // The same with the command's status, which goes back to a sender that waits for it.
    using StatusHandler = std::function<int(const QString&)>;
    void SetStatusHandler(StatusHandler handler);
    // The same, and a failed command's reason for its sender (*sWhy, left empty when it has none).
    using ReportingHandler = std::function<int(const QString&, QString* sWhy)>;
    void SetReportingHandler(ReportingHandler handler) { m_handler = std::move(handler); }
    bool HasHandler() const { return bool(m_handler); }
    // While not ready, commands stay queued. Setting it ready runs the queue.
    void SetReady(bool bReady);
    bool IsReady() const { return m_bReady; }
    int PendingCount() const { return static_cast<int>(m_queue.size()); }
    // While hold answers True (a modal dialog or a print job is up), queued commands wait; the
    // queue is looked at again every retryMs.
    void SetHold(std::function<bool()> hold, int retryMs = 100)
    {
        m_hold = std::move(hold);
        m_nRetryMs = retryMs;
    }

    // The time a waiting sender's command may be held by a window the user must close. blocker
    // names what holds the queue, as the sender is told (empty while nothing does, or only the
    // program's own work, which has no limit); only the time it names something counts. A
    // command held longer leaves the queue unrun, and its sender hears kRefusedStatus and
    // the reason.
    void SetWaitLimit(std::function<QString()> blocker, int limitMs);
    static constexpr int kRefusedStatus = 1;

    // Queues a command as if it had arrived on the channel; its status goes to replyTo when
    // given (and still connected once the command has run).
    void Enqueue(const QString& sCommand, QLocalSocket* replyTo = nullptr);

signals:
    void commandQueued(const QString& sCommand);
    // A waiting sender's command left the queue unrun (SetWaitLimit).
    void commandRefused(const QString& sCommand, const QString& sWhy);

private:
    void onNewConnection();
    void drain();
    void countHeldTime();

    struct Pending {
        QString sCommand;
        QPointer<QLocalSocket> replyTo;
        qint64 nHeldMs = 0;   // time a blocker held it while its sender waited
    };
    QLocalServer* m_server = nullptr;
    ReportingHandler m_handler;
    std::deque<Pending> m_queue;
    bool m_bReady = false;
    bool m_bRunning = false;
    bool m_bDrainPosted = false;
    bool m_bRetryPosted = false;
    std::function<bool()> m_hold;
    int m_nRetryMs = 100;
    std::function<QString()> m_blocker;
    int m_nWaitLimitMs = 0;
    QTimer* m_waitClock = nullptr;
    QElapsedTimer m_sinceTick;   // valid while the last tick found a blocker
};
