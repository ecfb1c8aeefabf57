/*
 * Picks the transport for a kind: TCP when asked for, otherwise UDP.
 */
#include "engine/net/Transport.h"

#include "engine/net/transports/Transports.h"

namespace qs {

std::unique_ptr<Transport> TransportFactory::Make(TransportKind kind) {
    return kind == TransportKind::Tcp ? MakeTcpTransport() : MakeUdpTransport();
}

}  // namespace qs
