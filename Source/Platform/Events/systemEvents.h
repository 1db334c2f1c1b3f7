// The events that the platform itself sends.
#pragma once

namespace kelbrin {

// Once a tick: after timers, tweens and sprite animations, before bodies move.
struct EnterFrame {};

struct ApplicationStart {};
struct ApplicationSuspend {};
struct ApplicationResume {};

// The client of the short-message network is showing its sign-in page.
struct StartSocialAuthorisationWebView {};

} // namespace kelbrin
