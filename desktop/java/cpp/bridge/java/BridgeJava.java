package cpp.bridge.java;

import java.io.File;
import java.io.IOException;
import java.util.Timer;
import java.util.TimerTask;

/**
 * The app's side of the bridge, for a desktop. It contacts no service and opens nothing: what a phone would hand to
 * another app is only logged. The launcher configures it through the system properties "quorlix.*".
 */
public final class BridgeJava {
    private static final int GOOGLE = 1;
    private static final int NO_REASON = 0;
    private static final long ANSWER_DELAY_MS = 200;
    private static final long AD_LENGTH_MS = 800;

    private static BridgeJava instance;

    static {
        System.loadLibrary("quorlix");
    }

    private final File dataDirectory = new File(System.getProperty("quorlix.data"));
    private final LogFile log = new LogFile(new File(dataDirectory, "quorlix.log"));
    private final Timer answers = new Timer("host", true);
    private final String deviceId;

    private BridgeJava() throws IOException {
        deviceId = StoredId.readOrCreate(new File(dataDirectory, "device-id"));
    }

    public static synchronized BridgeJava getInstance() throws IOException {
        if (instance == null) instance = new BridgeJava();
        return instance;
    }

    public void android_platform_install() { log.write("started " + getAppName() + " " + getVersion()); }

    public String getAppName() { return "Quorlix"; }
    public String getVersion() { return System.getProperty("quorlix.version"); }
    public String getBundleVersion() { return "1"; }
    public String getUDID() { return deviceId; }
    public boolean isFringeScreen() { return Boolean.getBoolean("quorlix.notch"); }

    // A desktop has no SIM card, position or motor, and nothing else to declare.
    public String getIMSI() { return ""; }
    public String getCountryCode() { return ""; }
    public String getLocation() { return ""; }
    public boolean isVPN() { return false; }
    public boolean isRoot() { return false; }
    public void vibrate(float duration) {}

    public void android_print(String line) { log.write(line); }
    public void report(String eventCode, String content) { log.write("event: " + eventCode + " " + content); }
    public void goApplicationMarket(String listing) { log.write("store page: " + listing); }
    public void goSetting() { log.write("system settings"); }
    public void goRate() { log.write("rate the app"); }
    public void copyText(String text) { log.write("copy: " + text); }
    public void openUrl(String url) { log.write("open: " + url); }
    public void setAdUserId(String userId) { log.write("advertisement user: " + userId); }
    public void hideBanner(String placement) { log.write("hide banner: " + placement); }

    /** Signs in with a token that is made once for each data directory and provider. */
    public void login(int with) {
        String provider = with == GOOGLE ? "google" : "facebook";
        log.write("sign in: " + provider);
        later(ANSWER_DELAY_MS, () -> {
            try {
                String token = StoredId.readOrCreate(new File(dataDirectory, provider + "-token"));
                loginCallback(with, true, "{\"accessToken\":\"" + token + "\",\"name\":\"Player\",\"avatar\":\"\"}");
            } catch (IOException error) {
                log.write("sign in failed: " + error);
                loginCallback(with, false, "");
            }
        });
    }

    public void shareText(String text, String link) {
        log.write("share: " + text + " " + link);
        later(ANSWER_DELAY_MS, () -> shareCallback(true));
    }

    public void showAd(int mode, String placement) {
        log.write("advertisement: mode " + mode + " " + placement);
        later(AD_LENGTH_MS, () -> adCallback(true, NO_REASON));
    }

    private void later(long delayMs, Runnable answer) {
        answers.schedule(new TimerTask() {
            @Override
            public void run() {
                answer.run();
            }
        }, delayMs);
    }

    static native void networkStatusDidUpdate(int status);
    static native void backButtonDidTap();
    static native void remoteNotificationToken(String token);
    static native void loginCallback(int with, boolean ok, String answer);
    static native void shareCallback(boolean ok);
    static native void adCallback(boolean ok, int reason);
}
