/*
 * Registers the session-alert pop-up as a component extending the shared notification pop-up.
 */
#include "messages/notifications/SessionAlertHandler.h"

namespace hv {

HV_COMPONENT(SessionAlertHandler);

void SessionAlertHandler::Describe(Class<SessionAlertHandler>& c) { c.Extends<AbstractNotificationPopupHandler>(); }

} // namespace hv
