// Leads each request about rooms and tables to the one who answers it.
#pragma once

namespace mj::standin {

class Server;

void addRoomRequests(Server& server);

} // namespace mj::standin
