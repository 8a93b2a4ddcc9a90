#include "tables/tftls_server_known_cert.h"

#include "tables/tls_known_cert.h"

namespace cs {

TFTLS_Server_Known_Cert::TFTLS_Server_Known_Cert(SharedState& state, QWidget* parent)
    : TableWindow(state,
                  TableWindowConfig{.schema = TLS_Known_Cert_Schema(),
                                    .file = &ProjectFiles::TLS_Known_Cert,
                                    .caption = 800,
                                    .description = 801,
                                    .firstButtonCaption = 802,
                                    .firstButtonHint = 808,
                                    .clientWidth = 800,
                                    .clientHeight = 337},
                  parent) {
    setObjectName(QStringLiteral("TFTLS_Server_Known_Cert"));
}

}  // namespace cs
