#include "platform/Services.h"

Services Services::real()
{
    return {};
}
