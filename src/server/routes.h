// The protocol: which route a request is, the body it may carry, and its answer.
#pragma once
#include <cstddef>

#include "server/http.h"

// The largest body the request's route takes; a larger one is refused with 413 unread.
size_t routeBodyLimit(const HttpRequest& request);
// The answer to a whole request (or to one whose body was too large).
HttpReply routeRequest(const HttpRequest& request);
