#pragma once
// Settings of the mail library that only tests change: a CA file of their own, short time-outs, a
// trace of the SMTP dialogue (login arguments hidden) and the library's TLS choice.

#include <functional>
#include <string>

namespace Postrel
{

// Certificates are checked against this file instead of the system's store; empty: the store.
void SetCaFile(const std::string& path);
// totalMs bounds the whole exchange, the reply time-outs included.
void SetTimeouts(long connectMs, long totalMs);
// How long a reply may take, and the reply to the message's end (counted in whole seconds, at least
// one); a message that stops going out for replyMs fails too.
void SetReplyTimeouts(long replyMs, long afterDataMs);
// The port on which an SSL send uses TLS from the start (465); tests cannot listen there.
void SetImplicitTlsPort(int iPort);
// Each command sent and reply received, one line each; nullptr stops the trace.
void SetTraceSink(std::function<void(const std::string&)> sink);
// The defaults: the system's store, 10 s to connect, 60 s for a reply, 10 min for the one after the
// message, 11 min in all, port 465, no trace.
void ResetControl();

enum class TlsMode
{
    Implicit,      // TLS from the first byte
    Required,      // STARTTLS or failure
    Opportunistic, // STARTTLS when offered
};
TlsMode ChooseTlsMode(bool bSsl, int iPort, bool bPassword, const std::string& host);

// Mails built and not yet released.
int LiveMailCount();

} // namespace Postrel
