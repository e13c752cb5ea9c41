package cpp.bridge.java;

/** The tests' host. It hands every call to RecordingHost.cpp, which notes it and decides the result. */
public final class BridgeJava {
    private static final BridgeJava INSTANCE = new BridgeJava();

    static {
        System.loadLibrary("quorlix");
    }

    public static BridgeJava getInstance() {
        record("getInstance");
        return INSTANCE;
    }

    public void android_platform_install() { record("android_platform_install"); }

    public String getAppName() { return record("getAppName"); }
    public String getVersion() { return record("getVersion"); }
    public String getBundleVersion() { return record("getBundleVersion"); }
    public String getUDID() { return record("getUDID"); }
    public String getIMSI() { return record("getIMSI"); }
    public String getCountryCode() { return record("getCountryCode"); }
    public String getLocation() { return record("getLocation"); }
    public boolean isVPN() { return Boolean.parseBoolean(record("isVPN")); }
    public boolean isRoot() { return Boolean.parseBoolean(record("isRoot")); }
    public boolean isFringeScreen() { return Boolean.parseBoolean(record("isFringeScreen")); }

    public void vibrate(float duration) { record("vibrate", String.valueOf(duration)); }
    public void android_print(String line) { record("android_print", line); }
    public void goApplicationMarket(String listing) { record("goApplicationMarket", listing); }
    public void goSetting() { record("goSetting"); }
    public void goRate() { record("goRate"); }
    public void copyText(String text) { record("copyText", text); }
    public void report(String eventCode, String content) { record("report", eventCode, content); }
    public void openUrl(String url) { record("openUrl", url); }
    public void setAdUserId(String userId) { record("setAdUserId", userId); }
    public void hideBanner(String placement) { record("hideBanner", placement); }

    public void login(int with) { record("login", String.valueOf(with)); }
    public void shareText(String text, String link) { record("shareText", text, link); }
    public void showAd(int mode, String placement) { record("showAd", String.valueOf(mode), placement); }

    private static native String record(String method, String... arguments);

    static native void networkStatusDidUpdate(int status);
    static native void backButtonDidTap();
    static native void remoteNotificationToken(String token);
    static native void loginCallback(int with, boolean ok, String answer);
    static native void shareCallback(boolean ok);
    static native void adCallback(boolean ok, int reason);
}
