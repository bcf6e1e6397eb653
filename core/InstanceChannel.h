#pragma once
// The single-instance channel. The first start listens on a local socket named for the user
// (and the data folder); a later start connects, sends its command text and waits for the
// acknowledgement. The running instance queues every command it receives and hands them to
// its handler one at a time, only while it is ready: a command that arrives during start-up
// or while another runs waits its turn; none is dropped or nested.

#include <QObject>
#include <QString>
#include <deque>
#include <functional>

class QLocalServer;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // The application and topic of the hand-off, as the receiving side names them.
    static constexpr const char* kApplication = "Pellucor Veltrane";
    static constexpr const char* kTopic = "PrevInst";
    static constexpr const char* kItem = "txtDDE";

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket name for this user and data folder.
    static QString ServerName();
    static QString ServerNameFor(const QString& sDataFolder);
    // True when another instance answers on the channel.
    static bool IsAnotherInstanceRunning(const QString& name = ServerName());
    // Sends a command text to the running instance and waits for its acknowledgement
    // (at most timeoutMs for each answer). True when the running instance took it.
    static bool SendCommand(const QString& sCommand, int timeoutMs = 1500, const QString& name = ServerName());

    // Starts listening; a socket left behind by a crashed instance is replaced.
    bool Listen(const QString& name = ServerName());
    void Close();
    bool IsListening() const;

    // Runs one command; returns when it is done.
    using Handler = std::function<void(const QString&)>;
    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    // While not ready, commands stay queued. Setting it ready runs the queue.
    void SetReady(bool bReady);
    bool IsReady() const { return m_bReady; }
    int PendingCount() const { return static_cast<int>(m_queue.size()); }

    // Queues a command as if it had arrived on the channel.
    void Enqueue(const QString& sCommand);

signals:
    void commandQueued(const QString& sCommand);

private:
    void onNewConnection();
    void drain();

    QLocalServer* m_server = nullptr;
    Handler m_handler;
    std::deque<QString> m_queue;
    bool m_bReady = false;
    bool m_bRunning = false;
    bool m_bDrainPosted = false;
};
