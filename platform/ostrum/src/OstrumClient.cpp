// The MF_ calls: a table of open clients, each bound to one stream-media server of the world.

#include <ostrum/Ostrum.h>
#include <quadrel/SimWorld.h>

#include <map>
#include <mutex>
#include <string>

using QuadrelSim::CSimCall;

namespace
{

// One table serves the whole process. The mutex covers both the map and the id counter, and it is
// released before the simulated server is called.
struct Clients
{
    std::mutex mutex;
    std::map<MF_HANDLE, int> serverOf; // client -> server device
    // Starts at 1 because 0 tells the caller of MF_ClientInit that it failed.
    MF_HANDLE next = 1;
};

// The table is built on first use, and the language guarantees that this happens once even when
// several threads arrive together.
Clients& Table()
{
    static Clients clients;
    return clients;
}

// The server of a client; MF_ERR_SESSION when there is no such client.
int32_t ServerOf(MF_HANDLE client, int* server)
{
    Clients& t = Table();
    // The device number is copied out under the lock, so callers go on without holding it or an
    // iterator. On failure *server stays untouched.
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.serverOf.find(client);
    if (it == t.serverOf.end())
        return MF_ERR_SESSION;
    *server = it->second;
    return 0;
}

// Common failure path of the calls that have an error out-parameter: the code goes to the caller,
// if it passed a place for it, and to the journal. The result is -1 whatever the code.
int32_t Failed(CSimCall& call, int32_t code, int32_t* error)
{
    if (error)
        *error = code;
    call.Fail(static_cast<uint32_t>(code));
    return -1;
}

} // namespace

extern "C"
{

    // No count of starts is held here: the call is admitted and recorded, and the client table
    // does not depend on it.
    int32_t InitStreamClientLib(void)
    {
        CSimCall call("InitStreamClientLib", -1, false);
        if (!call.Begin())
            return -1;
        return static_cast<int32_t>(call.Done(0));
    }

    int32_t FiniStreamClientLib(void)
    {
        CSimCall call("FiniStreamClientLib", -1, false);
        if (!call.Begin())
            return -1;
        return static_cast<int32_t>(call.Done(0));
    }

    MF_HANDLE MF_ClientInit(const char* address, uint16_t port)
    {
        CSimCall call("MF_ClientInit", 0, false);
        call.Args("address=%s, port=%u", address ? address : "(null)", port);
        if (!call.Begin())
            return 0;
        // An empty address is refused in the same way as a null one.
        if (!address || !*address)
            return static_cast<MF_HANDLE>(call.Fail(MF_ERR_PARAMETER));
        // The server is looked up before an id is drawn, so a failed connection uses up no id and
        // leaves no table entry.
        const int server = QuadrelSim::ConnectStreamServer(address, port);
        if (server < 0)
            return static_cast<MF_HANDLE>(call.Fail(MF_ERR_NETWORK));
        MF_HANDLE client = 0;
        {
            Clients& t = Table();
            std::lock_guard<std::mutex> lock(t.mutex);
            client = t.next++;
            // The unsigned counter wraps from 4294967295 to 0, which is skipped because it would
            // read as a failure.
            if (t.next == 0)
                t.next = 1;
            t.serverOf[client] = server;
        }
        // Raises the server's client count by one; MF_ClientDestroy lowers it again, so the two
        // must stay paired.
        QuadrelSim::StreamServerClientDelta(server, 1);
        return static_cast<MF_HANDLE>(call.Done(client));
    }

    int32_t MF_ClientRemoteConfig(MF_HANDLE client, uint16_t listenPort, uint16_t privatePort,
                                  uint16_t upperPort, uint16_t lowerPort, int32_t* error)
    {
        CSimCall call("MF_ClientRemoteConfig", -1, false);
        call.Args("client=%u, listenPort=%u, privatePort=%u, upperPort=%u, lowerPort=%u", client, listenPort,
                  privatePort, upperPort, lowerPort);
        if (!call.Begin())
        {
            // A call refused by Begin reports its reason through the out-parameter too, not only
            // through the result.
            if (error)
                *error = static_cast<int32_t>(call.Error());
            return -1;
        }
        int server = -1;
        // Any non-zero code enters the branch; 0 means that the client was found and server is
        // set.
        if (const int32_t code = ServerOf(client, &server))
            return Failed(call, code, error);
        // The server keeps its pool below its upper bound and its two ports apart.
        if (listenPort == 0 || privatePort == 0 || lowerPort >= upperPort || listenPort == privatePort)
            return Failed(call, MF_ERR_PARAMETER, error);
        QuadrelSim::StreamServerState state;
        // The current state is read first and only four fields are replaced, so everything else in
        // it is written back as it was read.
        if (!QuadrelSim::GetStreamServerState(server, &state))
            return Failed(call, MF_ERR_NETWORK, error);
        state.rtspPort = listenPort;
        state.privatePort = privatePort;
        state.lowerPort = lowerPort;
        state.upperPort = upperPort;
        if (!QuadrelSim::SetStreamServerState(server, state))
            return Failed(call, MF_ERR_NETWORK, error);
        if (error)
            *error = 0;
        return static_cast<int32_t>(call.Done(0));
    }

    int32_t MF_StateQuery(MF_HANDLE client, int32_t* clientCount, int32_t* streamCount, uint16_t* lowerPort,
                          uint16_t* upperPort, uint16_t* listenPort, int32_t* error)
    {
        CSimCall call("MF_StateQuery", -1, false);
        call.Args("client=%u", client);
        if (!call.Begin())
        {
            if (error)
                *error = static_cast<int32_t>(call.Error());
            return -1;
        }
        // All five results are required and only error may be null. This is tested before the
        // client, so a null result pointer with an unknown client gives MF_ERR_PARAMETER.
        if (!clientCount || !streamCount || !lowerPort || !upperPort || !listenPort)
            return Failed(call, MF_ERR_PARAMETER, error);
        int server = -1;
        if (const int32_t code = ServerOf(client, &server))
            return Failed(call, code, error);
        QuadrelSim::StreamServerState state;
        // The results are written only after this last check, so a failed query leaves them
        // unchanged. The client count is then read by passing a delta of 0.
        if (!QuadrelSim::GetStreamServerState(server, &state))
            return Failed(call, MF_ERR_NETWORK, error);
        *clientCount = QuadrelSim::StreamServerClientDelta(server, 0);
        *streamCount = 0;
        *lowerPort = state.lowerPort;
        *upperPort = state.upperPort;
        *listenPort = state.rtspPort;
        if (error)
            *error = 0;
        return static_cast<int32_t>(call.Done(0));
    }

    int32_t MF_ClientDestroy(MF_HANDLE client)
    {
        CSimCall call("MF_ClientDestroy", -1, false);
        call.Args("client=%u", client);
        if (!call.Begin())
            return -1;
        int server = -1;
        {
            Clients& t = Table();
            std::lock_guard<std::mutex> lock(t.mutex);
            auto it = t.serverOf.find(client);
            // A second destroy of the same client ends here, so the server's count is lowered once
            // per client.
            if (it == t.serverOf.end())
                return static_cast<int32_t>(call.Fail(MF_ERR_SESSION));
            // Copied before the erase, which invalidates the iterator.
            server = it->second;
            t.serverOf.erase(it);
        }
        QuadrelSim::StreamServerClientDelta(server, -1);
        return static_cast<int32_t>(call.Done(0));
    }

} // extern "C"
